#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "storyscene/ambience/tween.h"

namespace platform {
class Animator;
}  // namespace platform

namespace zarvo {

// A figure that walks on to its next position when that position's event has happened.
class Story_NPC_Move final : public platform::Component {
public:
    struct Position {
        void Describe(platform::Schema& schema);

        float X = 0;  // in the world
        std::string Event;
        std::string EndEvent;  // fired on arrival
    };

    void Describe(platform::Schema& schema) override;

private:
    void OnCreate() override;
    void Update() override;

    void StandWhereTheStoryIs();
    void refresh();
    void PlaceAt(float x);

    platform::Ref<platform::Animator> m_animator;
    float m_speed = 1;  // seconds a metre
    std::vector<Position> Positions;

    int currentPosition = -1;
    Tween walk;
};

}  // namespace zarvo
