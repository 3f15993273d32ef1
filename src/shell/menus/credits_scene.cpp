/*
 * Plays a scripted stage show in an endless round while the credits text scrolls over it. Start
 * fits the camera, dresses the two actors and starts DoThings, a routine that puts them in the
 * wings, enables them to cross and disables them for changes that happen out of view. Its last
 * step schedules Again, which runs it anew without the opening delays. Update moves the text on
 * its own and shares only isMoving with the routine, while the drag actions hold it still.
 */
#include "shell/menus/credits_scene.h"

#include <cmath>

#include "economy/coins/coins_board.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/mask.h"
#include "ride/bikes/bike_rider.h"
#include "ride/chase/runner_hero_controller.h"
#include "ride/passengers/companion.h"
#include "ride/riders/normal_hero_controller.h"
#include "shell/players/user.h"
#include "shell/scenes/scene.h"

namespace zarvo {
namespace {

using platform::Seconds;

constexpr float kWingMetres = 10;  // just out of sight
constexpr float kBackstageMetres = 11;
constexpr float kCrossingSeconds = 3;
constexpr float kPauseSeconds = 0.5f;
constexpr float kRight = 1;
constexpr float kLeft = -1;
constexpr int kSurferMove = 3;
constexpr int kNoseWheelieMove = 5;

// Mirrors the actor by the sign of its horizontal scale and keeps the size, so repeated calls do
// not flip it back: a scale of -1.2 with direction 1 becomes 1.2, and stays so the next time.
void Place(platform::Node& actor, float x, float direction) {
    actor.SetX(x);
    const platform::Vector2 scale = actor.LocalScale();
    actor.SetLocalScale({std::copysign(scale.x, direction), scale.y});
}

}  // namespace

REGISTER_COMPONENT(CreditsScene);

void CreditsScene::Describe(platform::Schema& schema) {
    SceneBase::Describe(schema);
    schema.Field("camera", camera);
    schema.Field("cameraFixedWidth", cameraFixedWidth);
    schema.Field("runner", runner);
    schema.Field("biker", biker);
    schema.Field("companion", companion);
    schema.Field("mask", mask);
    schema.Field("contentTransform", contentTransform);
    schema.Field("initialStartY", initialStartY);
    schema.Field("startY", startY);
    schema.Field("endY", endY);
    schema.Field("speed", speed);
    schema.Action("DragStarted", [this] { isDragging = true; });
    schema.Action("DragEnded", [this] { isDragging = false; });
    schema.Action("ExitButton_Click", [] { Scene::Load(Scenes::MainMenu); });
}

void CreditsScene::Start() {
    SceneBase::Start();
    // Without a running game isMoving stays false, so Update leaves the text where it is.
    if (!IsGameRunning()) return;
    mask->SetEnabled(true);
    CoinsBoard::Instance->Hide();
    FitCamera();
    PrepareActors();
    contentTransform->SetLocalY(initialStartY);
    SceneLoaded();
    StartRoutine(DoThings(true));
}

// Every screen sees the same width of stage, with its bottom edge in the same place.
void CreditsScene::FitCamera() const {
    // The field is half the view's width, so dividing by the aspect gives half its height: 8.5 at
    // an aspect of 2 gives 4.25.
    const float size = cameraFixedWidth / platform::Screen::Aspect();
    // This must come before SetSize, as it needs the old size. Going from 5 to 4.25 moves the
    // camera down by 0.75, and the bottom edge stays 5 below the old middle.
    camera->GetNode().Translate({0, size - camera->Size(), 0});
    camera->SetSize(size);
}

// Both wear what the current user wears, and stay disabled until DoThings sends them on.
void CreditsScene::PrepareActors() const {
    User::CurrentUser->DressUp(*biker->heroDresser);
    User::CurrentUser->DressUp(*runner->heroDresser);
    biker->isActing = runner->isActing = true;
    biker->SetEnabled(false);
    runner->SetEnabled(false);
}

void CreditsScene::Update() {
    if (!isMoving || isDragging) return;
    const float y = contentTransform->LocalPosition().y + speed * platform::Time::Delta();
    // The first roll starts at initialStartY, but each later one at startY.
    contentTransform->SetLocalY(y >= endY ? startY : y);
}

// With `startDelay` the text begins to roll after 1 second and the rider sets off after 2.5; later
// rounds go straight to the first crossing.
platform::Routine CreditsScene::DoThings(bool startDelay) {
    SetRunner(-kBackstageMetres, kRight);
    SetBiker(-kBackstageMetres, kRight);
    if (startDelay) co_await Seconds{1};
    isMoving = true;
    biker->bikeRider->GetNode().Show();
    if (startDelay) co_await Seconds{1.5f};

    // He rides by, and comes back on one wheel.
    biker->SetEnabled(true);
    co_await Seconds{kCrossingSeconds};
    biker->SetEnabled(false);
    biker->Wheelie();
    co_await Seconds{kPauseSeconds};
    // The turn is made while the biker is disabled and out of view, with the wheelie already
    // begun.
    SetBiker(kWingMetres, kLeft);
    biker->SetEnabled(true);
    co_await Seconds{kCrossingSeconds};
    biker->SetEnabled(false);
    biker->EndWheelie();
    co_await Seconds{kPauseSeconds};

    // He takes a passenger...
    SetBiker(-kWingMetres, kRight);
    biker->SetCompanion(*companion);
    co_await Seconds{kPauseSeconds};
    biker->SetEnabled(true);
    co_await Seconds{kCrossingSeconds};

    // ...who comes back without him.
    biker->bikeRider->GetNode().Hide();
    SetRunner(kWingMetres, kLeft);
    SetBiker(kWingMetres, kLeft);
    biker->SetEnabled(false);
    biker->DoMove(kNoseWheelieMove);
    // The bike gets a start of 0.4 seconds, so that the runner, placed at the same spot, is seen
    // chasing it.
    co_await Seconds{0.75f};
    biker->SetEnabled(true);
    co_await Seconds{0.4f};
    runner->SetEnabled(true);
    co_await Seconds{kCrossingSeconds};

    // The bike runs off by itself.
    biker->EndMove();
    runner->SetEnabled(false);
    // The biker is still enabled here, so the bike sets off at once and the runner follows half a
    // second later.
    SetBiker(-kWingMetres, kRight);
    biker->DropOffCompanion();
    co_await Seconds{kPauseSeconds};
    SetRunner(-kWingMetres, kRight);
    runner->SetEnabled(true);
    co_await Seconds{2.5f};

    // He has caught it, and shows off.
    biker->bikeRider->GetNode().Show();
    biker->SetEnabled(false);
    runner->SetEnabled(false);
    biker->DoMove(kSurferMove);
    co_await Seconds{kPauseSeconds};
    SetBiker(kWingMetres, kLeft);
    biker->SetEnabled(true);
    co_await Seconds{kCrossingSeconds};
    biker->EndMove();
    // The round ends by scheduling the next instead of looping, so each one is a new routine.
    Invoke(kPauseSeconds, &CreditsScene::Again);
}

void CreditsScene::Again() {
    // The next round finds the companion at plain, unmirrored scale, whatever this one left
    // behind.
    companion->GetNode().SetLocalScale({1, 1});
    StartRoutine(DoThings(false));
}

void CreditsScene::SetBiker(float x, float direction) const {
    Place(biker->GetNode(), x, direction);
    // The speeds take the sign of the direction and keep their size, so the biker moves the way it
    // faces. Both are set because the biker may turn in the middle of a wheelie.
    biker->normalSpeed = std::copysign(biker->normalSpeed, direction);
    biker->wheelieSpeed = std::copysign(biker->wheelieSpeed, direction);
}

void CreditsScene::SetRunner(float x, float direction) const {
    Place(runner->GetNode(), x, direction);
    runner->normalSpeed = std::copysign(runner->normalSpeed, direction);
    runner->fastSpeed = std::copysign(runner->fastSpeed, direction);
}

}  // namespace zarvo
