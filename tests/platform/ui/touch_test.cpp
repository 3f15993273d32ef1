/*
 * Sends raw touches, keys, text and wheel turns through Input and checks which controls answer.
 * OpenWatched loads a scene and subscribes to its buttons, Run dispatches the queued input and
 * then steps the world, and Finger, Tap and Strike are built on Run. Button events collect in
 * presses and clicks, while drags and pauses seen by DragProbe go to the log. Since these lists
 * grow through a test, expectations often include earlier events.
 */
#include "platform/content/component_types.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/box.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/world_test.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = TouchInput::Phase;

// Logs its drags.
class DragProbe final : public DragHandler {
    void OnBeginDrag(const PointerEvent& event) override { start = event.position; }
    // Direction is taken from where the drag began, not from the previous event, and sideways
    // movement is ignored.
    void OnDrag(const PointerEvent& event) override { Log(event.position.y > start.y ? "up" : "down"); }
    void OnEndDrag(const PointerEvent&) override { Log("end"); }
    void OnApplicationPause(bool isPaused) override { Log(isPaused ? "paused" : "resumed"); }

    Vector2 start;
};
// Registration lets the YAML scenes name the probe as a component.
REGISTER_COMPONENT(DragProbe);

class Touch : public WorldTest {
protected:
    // Every button logs what happens to it.
    void OpenWatched(const std::string& yaml) {
        // At this size one canvas unit is one pixel, which Finger relies on when it merely adds
        // half the screen to a point.
        Screen::SetSize({1280, 720});
        Open(yaml);
        for (const Ref<Button>& button : world.Root().GetAllInChildren<Button>()) {
            const std::string name = button->GetNode().Name();
            // The name is copied into the callback, which runs long after this loop's variable is
            // gone. Buttons created later are not watched.
            button->OnPress.Subscribe(button.Get(), [this, name] { presses.push_back("+" + name); });
            button->OnRelease.Subscribe(button.Get(), [this, name] { presses.push_back("-" + name); });
            button->OnClick.Subscribe(button.Get(), [this, name] { clicks.push_back(name); });
        }
        Run();
    }

    void Run(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Input goes first so that the step already sees its effects.
            DispatchInput();
            world.Step();
        }
    }

    // Points are canvas units from the middle.
    void Finger(Phase phase, Vector2 point, int id = 0) {
        Input::Send(TouchInput{id, phase, point + Screen::Size() / 2});
        Run();
    }

    // Returns the clicks of this tap alone, but leaves presses to accumulate. Began and Ended fall
    // in separate steps.
    std::vector<std::string> Tap(Vector2 point) {
        clicks.clear();
        Finger(Phase::Began, point);
        Finger(Phase::Ended, point);
        return clicks;
    }

    // Three steps give a key's swipe time to begin, move and end. The key stays down until it is
    // struck again with down set to false.
    void Strike(Key key, bool down = true) {
        Input::Send(KeyInput{key, down});
        Run(3);
    }

    // "+" and a button's name for a press, "-" and the name for a release, in order of arrival.
    std::vector<std::string> presses;
    std::vector<std::string> clicks;
};

TEST_F(Touch, ATapReachesOnlyTheTopmostShownControl) {
    OpenWatched(R"(
- name: Front
  Canvas: {sortOrder: 1}
  CanvasGroup: {}
  children:
    - {name: Top, Box: {size: 100}, Button: {}}
    - {name: Dimmer, shown: false, Box: {anchor: stretch}, TapBlocker: {}}
- name: Back
  Canvas: {}
  children:
    - {name: Bottom, Box: {size: 600}, Button: {}}
    - name: Hole
      Box: {size: 200}
      Mask: {}
      children: [{name: Middle, Box: {size: 400}, Button: {}}]
)");
    EXPECT_THAT(Tap({0, 0}), ElementsAre("Top"));
    // 80 is outside Top, which ends at 50, but inside the mask, which ends at 100.
    EXPECT_THAT(Tap({80, 0}), ElementsAre("Middle"));
    // Middle reaches 200, but its mask cuts it off at 100, so the tap falls through to Bottom.
    EXPECT_THAT(Tap({150, 0}), ElementsAre("Bottom"));

    At<CanvasGroup>("Front").SetInteractable(false);
    // A group that is not interactable still stops the tap; only turning off its blocking lets it
    // through.
    EXPECT_THAT(Tap({0, 0}), IsEmpty());
    At<CanvasGroup>("Front").SetBlocksTaps(false);
    EXPECT_THAT(Tap({0, 0}), ElementsAre("Middle"));
    At<CanvasGroup>("Front").SetEnabled(false);
    NodeAt("Top").Hide();
    EXPECT_THAT(Tap({0, 0}), ElementsAre("Middle"));
    NodeAt("Dimmer").Show();
    // The group still has blocking turned off, but it is disabled, so the dimmer stops the tap
    // again.
    EXPECT_THAT(Tap({0, 0}), IsEmpty());
}

TEST_F(Touch, ATapInTheWorldReachesOnlyWhatACameraShowsOnTopThere) {
    // The street's camera shows the left half of the screen; a room's camera paints over a quarter of it.
    OpenWatched(R"(
- {name: StreetCamera, Camera: {viewport: [0, 0, 0.5, 1]}}
- name: Street
  scale: 0.01
  Canvas: {world: true, size: [4000, 1200]}
  children: [{name: Marker, Box: {anchor: stretch}, Button: {}}]
- name: Room
  position: [0, 100]
  children:
    - {name: RoomCamera, Camera: {depth: 1, sees: .., viewport: [0, 0, 0.25, 1], background: '#2b2135'}}
    - name: Sign
      position: [0, 0, 50]
      scale: 0.01
      Canvas: {world: true, size: [100, 100]}
      children: [{name: Door, Box: {anchor: stretch}, Button: {}}]
)");
    // The middle of the room camera's quarter, which spans x from -640 to -320.
    EXPECT_THAT(Tap({-480, 0}), ElementsAre("Door"));
    // Misses the sign but is still on the room camera's picture, so the marker painted over there
    // must not answer.
    EXPECT_THAT(Tap({-480, 200}), IsEmpty());
    EXPECT_THAT(Tap({-160, 0}), ElementsAre("Marker"));
    // The marker is wide enough to reach here in the world, but no camera draws this half of the
    // screen.
    EXPECT_THAT(Tap({160, 0}), IsEmpty());
}

TEST_F(Touch, EachFingerWorksItsOwnControl) {
    OpenWatched(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Brake, position: [-400, 0], Box: {size: 100}, Button: {}}
    - {name: Horn, position: [400, 0], Box: {size: 100}, Button: {}}
)");
    Finger(Phase::Began, {-400, 0}, 1);
    const Vector2 pointer = Input::PointerPosition();
    Finger(Phase::Began, {400, 0}, 2);
    EXPECT_EQ(Input::PointerPosition(), pointer) << "the first finger down stays the pointer";
    // Finger 1 already holds the brake, so a second finger on it neither presses again nor
    // releases or clicks when lifted.
    Finger(Phase::Began, {-400, 0}, 3);
    Finger(Phase::Ended, {400, 0}, 2);
    Finger(Phase::Ended, {-400, 0}, 3);
    EXPECT_THAT(presses, ElementsAre("+Brake", "+Horn", "-Horn"));
    EXPECT_THAT(clicks, ElementsAre("Horn"));
    // A small move that stays within the brake's half width of 50 still ends in a click.
    Finger(Phase::Moved, {-420, 10}, 1);
    Finger(Phase::Ended, {-420, 10}, 1);
    EXPECT_THAT(presses, ElementsAre("+Brake", "+Horn", "-Horn", "-Brake"));
    EXPECT_THAT(clicks, ElementsAre("Horn", "Brake"));
}

// Later siblings lie on top: the pad catches what the other controls leave, and the dimmer covers
// them all once shown.
const char* const kHud = R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Pad, Box: {anchor: stretch}, DragProbe: {}, KeyControl: {up: Up, down: [Down, S]}}
    - {name: Brake, position: [-400, 0], Box: {size: 100}, Button: {}, KeyControl: {press: Space}}
    - {name: Field, position: [400, 0], Box: {size: 100}, InputField: {maxLength: 3}}
    - {name: Dimmer, shown: false, Box: {anchor: stretch}, TapBlocker: {}}
)";
// Must match the position of Brake in kHud.
constexpr Vector2 kBrake{-400, 0};

TEST_F(Touch, AnInterruptedPressIsReleasedOnceAndDoesNotClick) {
    OpenWatched(kHud);
    const std::function<void()> interruptions[] = {
        [&] { NodeAt("Brake").Hide(); },
        [&] { NodeAt("Dimmer").Show(); },
        [&] { At<Button>("Brake").SetInteractable(false); },
        [&] { Input::Send(FocusInput{false}); },
    };
    for (const auto& interrupt : interruptions) {
        presses.clear();
        Finger(Phase::Began, kBrake);
        Run(10);
        interrupt();
        Run();
        // The finger lifts only after the interruption, and this late end must cause neither a
        // second release nor a click.
        Finger(Phase::Ended, kBrake);
        // All the interruptions are undone whichever one ran, so that each round starts alike. The
        // sixty steps then let the button return to full size.
        NodeAt("Brake").Show();
        NodeAt("Dimmer").Hide();
        At<Button>("Brake").SetInteractable(true);
        Run(60);
        EXPECT_THAT(presses, ElementsAre("+Brake", "-Brake"));
        EXPECT_EQ(NodeAt("Brake").LocalScale(), (Vector2{1, 1}));
    }
    // Clicks are not cleared between rounds, so this covers all four interruptions.
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(log, ElementsAre("paused"));

    Finger(Phase::Began, kBrake);
    NodeAt("Brake").Destroy();
    Run();
    Finger(Phase::Ended, kBrake);
    // Although the held button is gone, lifting the finger must still free the pointer.
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(Touch, KeysAreFingersThatWorkTogetherAndCannotReachUnderAWindow) {
    OpenWatched(kHud);
    Strike(Key::Space);
    // Space stays down during both swipes, so the brake must remain pressed while the pad is
    // dragged.
    Strike(Key::Up);
    Strike(Key::S);
    EXPECT_THAT(presses, ElementsAre("+Brake"));
    EXPECT_THAT(log, ElementsAre("up", "end", "down", "end"));
    Strike(Key::Space, false);
    EXPECT_THAT(clicks, ElementsAre("Brake"));

    NodeAt("Dimmer").Show();
    Strike(Key::Space);
    // The release comes from letting go of Space earlier; the new strike under the dimmer adds
    // nothing.
    EXPECT_THAT(presses, ElementsAre("+Brake", "-Brake"));
}

TEST_F(Touch, StickKeysSteerOneLastingDragOfThePointer) {
    OpenWatched("[{name: Pad, Canvas: {}, TapBlocker: {}, KeyControl: {stick: true, left: A, up: W}}]");
    Input::Send(KeyInput{Key::A, true});
    Run(2);
    ASSERT_TRUE(Input::PointerDown());
    // Read as the touch begins, before A has pulled it, so the offsets below include the pull of
    // both keys.
    const Vector2 start = Input::PointerPosition();
    Strike(Key::W);
    EXPECT_EQ(Input::PointerPosition() - start, (Vector2{-180, 180}));
    Strike(Key::A, false);
    // Letting go of one key takes back only its own share; the drag ends with the last key.
    EXPECT_EQ(Input::PointerPosition() - start, (Vector2{0, 180}));
    Strike(Key::W, false);
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(Touch, ARowInTheWorldScrollsToAnItemThatCanThenBeTapped) {
    OpenWatched(R"(
- {name: Camera, position: [50, 0], Camera: {}}
- name: View
  position: [50, 0]
  scale: 0.01
  Canvas: {world: true, size: [200, 100]}
  ScrollView: {content: Content, horizontal: true, vertical: false}
  children:
    - name: Content
      Box: {anchor: right, pivot: right}
      RowLayout: {fit: true}
      children:
        - {name: A, Box: {size: [300, 100]}, Button: {}}
        - {name: B, Box: {size: 100}, Button: {}}
        - {name: C, Box: {size: [300, 100]}, Button: {}}
)");
    // The row starts at the right, so A covers -200 to 100 and B lies at -300 to -200, beyond the
    // view's left edge at -100.
    EXPECT_THAT(Tap({0, 0}), ElementsAre("A"));
    At<ScrollView>("View").ScrollTo(NodeAt("B"));
    EXPECT_THAT(Tap({0, 0}), ElementsAre("B"));
}

TEST_F(Touch, AFocusedFieldTakesAllKeysAndCountsCharacters) {
    OpenWatched(kHud);
    Input::Send(TextInput{"نه"});
    Strike(Key::Backspace);
    EXPECT_EQ(At<InputField>("Field").GetText(), "") << "not before it is tapped";
    Tap({400, 0});
    // Four letters of two bytes each meet a limit of 3 characters: three are kept, and Backspace
    // removes one whole letter, leaving two.
    Input::Send(TextInput{"سارا"});
    Strike(Key::Space);
    Strike(Key::Backspace);
    EXPECT_EQ(At<InputField>("Field").GetText(), "سا");
    // Space was struck while the field had the focus, so it must not have worked the brake.
    EXPECT_THAT(presses, IsEmpty());
    Tap({0, 0});
    Input::Send(TextInput{"ر"});
    Strike(Key::Backspace);
    EXPECT_EQ(At<InputField>("Field").GetText(), "سا") << "nor once a tap elsewhere has let it go";

    NodeAt("Field").Destroy();
    // Space has been down since it was struck in the field, so it must come up before a new press
    // can count.
    Strike(Key::Space, false);
    Strike(Key::Space);
    EXPECT_THAT(presses, ElementsAre("+Brake"));
}

TEST_F(Touch, DraggingARowScrollsCoastsAndSettlesWithoutClicking) {
    OpenWatched(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: View
      Box: {size: 200}
      Mask: {}
      ScrollView: {content: Content}
      children:
        - name: Content
          Box: {anchor: top, pivot: top, size: [200, 500]}
          children: [{name: Row, Box: {anchor: stretch}, Button: {}}]
)");
    Finger(Phase::Began, {0, 0});
    // One step per move gives the content a speed to coast with after the finger lifts.
    for (float y = 20; y <= 80; y += 20) Finger(Phase::Moved, {0, y});
    Finger(Phase::Ended, {0, 80});
    // The drag takes the press away from the row, so it is released without a click although the
    // finger lifts over it.
    EXPECT_THAT(presses, ElementsAre("+Row", "-Row"));
    EXPECT_THAT(clicks, IsEmpty());
    Run(180);
    // Content of 500 in a view of 200 can travel 300, where coasting must come to rest.
    EXPECT_NEAR(NodeAt("Content").LocalPosition().y, 300, 0.01);

    // A turn far larger than the range must stop at the top, not run past it.
    Input::Send(WheelInput{Screen::Size() / 2, 50});
    Run();
    EXPECT_NEAR(NodeAt("Content").LocalPosition().y, 0, 0.01);
}

TEST_F(Touch, ASliderGrowsFromTheRightAndAGroupKeepsOneToggleOn) {
    OpenWatched(R"(
- name: Canvas
  Canvas: {}
  ToggleGroup: {}
  children:
    - {name: Volume, Box: {size: [200, 50]}, Slider: {max: 8}}
    - {name: A, position: [0, 100], Box: {size: 50}, Toggle: {isOn: true}}
    - {name: B, position: [0, 200], Box: {size: 50}, Toggle: {}}
)");
    Finger(Phase::Began, {50, 0});
    // The slider spans -100 to 100 and fills from the right: (100 - 50) / 200 * 8 = 2.
    EXPECT_FLOAT_EQ(At<Slider>("Volume").GetValue(), 2);
    // The finger keeps its hold far outside the slider, and the value is held to the maximum.
    Finger(Phase::Ended, {-600, 300});
    EXPECT_FLOAT_EQ(At<Slider>("Volume").GetValue(), 8);

    Tap({0, 200});
    // The second tap would turn B off, leaving the group with none on, so it must change nothing.
    Tap({0, 200});
    EXPECT_FALSE(At<Toggle>("A").IsOn());
    EXPECT_TRUE(At<Toggle>("B").IsOn());
}

}  // namespace
