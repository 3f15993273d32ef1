#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "storyscene/hook_order.h"

namespace zarvo {

// The ends of one place, as world x: of what the camera shows, and of where the courier walks.
struct Story_Env {
    void Describe(platform::Schema& schema);

    float LeftLimit = 0;
    float RightLimit = 0;
    float PlayerLeftLimit = 0;
    float PlayerRightLimit = 0;
};

// The places of the story. They stand side by side in one scene; going to one moves the courier, the camera
// and the parked bike there.
class Story_EnvManager final : public platform::Component {
public:
    struct Env {
        void Describe(platform::Schema& schema);

        Story_Env Limit;
        platform::Vector3 DefaultPos;
        float BikeX = 0;
    };

    static inline platform::Ref<Story_EnvManager> Instance;

    void Describe(platform::Schema& schema) override;

    const Story_Env& GetEnv() const { return Envs.at(CurrentEnv).Limit; }
    void SetEnv(int index);
    void SetCurrent() { SetEnv(CurrentEnv); }

private:
    int Priority() const override { return kStoryServicePriority; }
    void OnCreate() override { Instance = this; }
    void Update() override;

    std::vector<Env> Envs;
    int CurrentEnv = 0;
};

}  // namespace zarvo
