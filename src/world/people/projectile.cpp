/*
 * Launches, moves and stops a thrown obstacle. The four-argument Activate sets the pictures, goes
 * through the inherited Activate, then plays the sound and starts the danger indicator. Update
 * moves it while isMoving is set, and Interact clears that flag when it hits.
 */
#include "world/people/projectile.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/audio/mixer.h"
#include "platform/content/schema.h"
#include "platform/render/picture.h"
#include "platform/render/sprite.h"
#include "ride/hud/hud_scene.h"
#include "ride/indicators/danger_indicator.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/obstacle.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(Projectile);

void Projectile::Describe(Schema& schema) {
    Obstacle::Describe(schema);
    schema.Field("myAnimator", myAnimator);
    schema.Field("myRenderer", myRenderer);
    schema.Field("throwSound", throwSound);
    schema.Field("hitSound", hitSound);
    schema.Field("speed", speed);
}

void Projectile::Activate(float positionX, int newLane, Picture sprite, Picture newThumbnail) {
    // Stored first because the indicator below is handed this member; the parameter has been moved
    // from.
    thumbnail = std::move(newThumbnail);
    myRenderer->SetPicture(std::move(sprite));
    Activate(positionX, newLane);
    Mixer::Play(throwSound);
    HudScene::Instance->dangerIndicator->Activate(*this, thumbnail);
}

void Projectile::Activating() {
    Obstacle::Activating();
    isMoving = true;
}

void Projectile::Update() {
    HideWhenOffScreen();
    const HeroController* hero = Gameplay::CurrentHero();
    // With a hero at 10 plus 2 additional and the default speed of 4, this gives 16, still 4 more
    // than his.
    if (isMoving && hero) MoveAt(hero->CurrentSpeed() + hero->AdditionalSpeed() + speed);
}

void Projectile::Interact() {
    isMoving = false;
    myAnimator->SetTrigger("hit");
    Mixer::Play(hitSound);
}

}  // namespace zarvo
