#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/picture.h"
#include "world/obstacle.h"

namespace platform {
class Animator;
class Sprite;
}  // namespace platform

namespace zarvo {

// A thrown thing. It flies along its lane, gaining on the rider whatever he does.
class Projectile final : public Obstacle {
public:
    void Describe(platform::Schema& schema) override;

    using Obstacle::Activate;
    void Activate(float positionX, int newLane, platform::Picture sprite, platform::Picture newThumbnail);

    const platform::Picture& Thumbnail() const { return thumbnail; }

private:
    void Activating() override;
    void Update() override;
    void Interact() override;

    platform::Ref<platform::Animator> myAnimator;
    platform::Ref<platform::Sprite> myRenderer;
    platform::AudioClip throwSound;
    platform::AudioClip hitSound;
    float speed = 4;
    platform::Picture thumbnail;
    bool isMoving = false;
};

}  // namespace zarvo
