/*
 * Moves a figure along Positions as story events come in. Shortly after creation it is placed at
 * once where past events have brought it; later each new event calls refresh, which may start a
 * walk to the next position. Update carries the walk on and adds the position's EndEvent on
 * arrival. currentPosition is the index last reached or headed for, -1 before the first.
 */
#include "storyscene/ambience/story_npc_move.h"

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "storyscene/events/event_manager.h"
#include "storyscene/walk/facing.h"

namespace zarvo {
namespace {

// By then the story's replay is over.
constexpr float kFirstPlacementSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(Story_NPC_Move);

void Story_NPC_Move::Position::Describe(platform::Schema& schema) {
    schema.Field("X", X);
    schema.Field("Event", Event);
    schema.Field("EndEvent", EndEvent);
}

void Story_NPC_Move::Describe(platform::Schema& schema) {
    schema.Field("m_animator", m_animator);
    schema.Field("m_speed", m_speed);
    schema.Field("Positions", Positions);
}

void Story_NPC_Move::OnCreate() {
    if (!EventManager::Instance) return;
    Invoke(kFirstPlacementSeconds, &Story_NPC_Move::StandWhereTheStoryIs);
    EventManager::Instance->OnAddNewTriggerEvent.Subscribe(this,
                                                           [this](const std::string&, bool) { refresh(); });
}

void Story_NPC_Move::StandWhereTheStoryIs() {
    currentPosition = -1;
    for (int index = 0; index < std::ssize(Positions); ++index) {
        // There is no early exit, so the last position whose event exists wins, even if an earlier
        // one's event is absent.
        if (!EventManager::Instance->IsExistEvent(Positions[index].Event)) continue;
        PlaceAt(Positions[index].X);
        currentPosition = index;
    }
}

void Story_NPC_Move::refresh() {
    const int next = currentPosition + 1;
    // Only the very next position is looked at: one event moves the figure on by one position at
    // most.
    if (next >= std::ssize(Positions) || !EventManager::Instance->IsExistEvent(Positions[next].Event)) return;
    currentPosition = next;
    const float startX = GetNode().X();
    const float endX = Positions[next].X;
    // The speed is in seconds a metre, hence the product: 6 metres at 0.5 take 3 seconds. A new
    // walk replaces one under way, whose EndEvent is then not added.
    walk.Start(startX, endX, std::abs(endX - startX) * m_speed);
    m_animator->SetBool("Walk", true);
}

void Story_NPC_Move::Update() {
    if (!walk.IsRunning()) return;
    PlaceAt(walk.Advance());
    if (walk.IsRunning()) return;
    m_animator->SetBool("Walk", false);
    EventManager::Instance->AddEventIfNew(Positions.at(currentPosition).EndEvent);
}

void Story_NPC_Move::PlaceAt(float x) {
    // The turn must be worked out before the move, while the old x is known. An equal x keeps the
    // present facing.
    if (x != GetNode().X()) Face(GetNode(), x > GetNode().X());
    GetNode().SetX(x);
}

}  // namespace zarvo
