#pragma once

#include "shell/scenes/scene_base.h"

namespace platform {
class Camera;
class Mask;
}  // namespace platform

namespace zarvo {

class Companion;
class NormalHeroController;
class RunnerHeroController;

// The credits roll over a looping show, in which a passenger makes off with the courier's bike.
class CreditsScene final : public SceneBase {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Start() override;
    void Update() override;
    void FitCamera() const;
    void PrepareActors() const;

    platform::Routine DoThings(bool startDelay);
    void Again();

    // `direction` is 1 for rightwards and -1 for leftwards.
    void SetBiker(float x, float direction) const;
    void SetRunner(float x, float direction) const;

    platform::Ref<platform::Camera> camera;
    float cameraFixedWidth = 8.5f;  // metres from the middle of the view to its side
    platform::Ref<RunnerHeroController> runner;
    platform::Ref<NormalHeroController> biker;
    platform::Ref<Companion> companion;
    platform::Ref<platform::Mask> mask;
    platform::Ref<platform::Node> contentTransform;
    float initialStartY = 0;
    float startY = 0;
    float endY = 0;
    float speed = 0;

    bool isDragging = false;
    bool isMoving = false;
};

}  // namespace zarvo
