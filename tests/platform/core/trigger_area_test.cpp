/*
 * Walks one tagged node through a mirrored, offset trigger area and reads the enter and exit
 * events off a shared string, which each walk empties again.
 */
#include "platform/core/trigger_area.h"

#include "support/probe.h"
#include "support/world_test.h"

namespace platform {
namespace {

using TriggerAreaTest = WorldTest;

TEST_F(TriggerAreaTest, ReportsTheTaggedNodeOnceEachWay) {
    Open(R"(
- {name: Door, position: [10, 0], scale: [-2, 1], Probe: {},
   TriggerArea: {size: [2, 2], offset: [1, 0], onEnter: Probe.Note(in), onExit: Probe.Note(out)}}
- {name: Cat, position: [8, 0], TriggerArea: {}}
- {name: Courier, tag: Player, TriggerArea: {}}
)");
    std::string seen;
    TriggerArea& door = At<TriggerArea>("Door");
    door.OnEnter.Subscribe(&door, [&](Node& node) { seen += "+" + node.Name(); });
    door.OnExit.Subscribe(&door, [&](Node& node) { seen += "-" + node.Name(); });
    const auto walkTo = [&](float x) {
        NodeAt("Courier").SetX(x);
        Steps(3);
        return std::exchange(seen, "");
    };

    // The mirrored scale puts the centre at 10 - 2 * 1 = 8 and the width at 2 * 2 = 4, so the area
    // spans 6 to 10; the Courier counts from half a unit away.
    EXPECT_EQ(walkTo(5.4f), "");
    EXPECT_EQ(walkTo(5.6f), "+Courier");
    EXPECT_EQ(walkTo(10.4f), "");
    EXPECT_EQ(walkTo(10.6f), "-Courier");
    // What the scene wires to the area runs with its events.
    EXPECT_THAT(Probe::Take(), testing::ElementsAre("Door in", "Door out"));

    NodeAt("Door").Hide();
    EXPECT_EQ(walkTo(8), "");
    NodeAt("Door").Show();
    // Shown again, the area reports the Courier already inside it.
    EXPECT_EQ(walkTo(8), "+Courier");

    NodeAt("Courier").Destroy();
    Steps(3);
    EXPECT_FALSE(door.IsOccupied());
}

}  // namespace
}  // namespace platform
