#pragma once

#include <vector>

#include "platform/core/component.h"
#include "storyscene/ambience/tween.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace zarvo {

// Sends one of its figures at a time from one end of a place to the other.
class StreetCrossing : public platform::Component {
public:
    struct Passer {
        void Describe(platform::Schema& schema);

        platform::Ref<platform::Node> object;
        float walkSpeed = 1;       // metres a second
        float NormalRight = 0.1f;  // its scale
    };

    void Describe(platform::Schema& schema) override;

    // Makes the list from the bare nodes of `Passerssss`.
    void SetPasser();

protected:
    virtual void Crossing(platform::Node& /*passer*/) {}
    virtual void Crossed(platform::Node& passer) = 0;
    void makePasser();

    std::vector<Passer> passers;

private:
    void Start() override { makePasser(); }
    void Update() override;

    float Left = 0;
    float Right = 0;
    std::vector<platform::Ref<platform::Node>> Passerssss;
    int currentPasser = 0;
    Tween way;
};

// The passers-by: each sets off as the one before arrives.
class Story_Passers final : public StreetCrossing {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Crossed(platform::Node&) override { makePasser(); }
};

// The background cars: each is heard as it nears the courier, and is followed by a pause.
class Story_MovingCars final : public StreetCrossing {
public:
    void Describe(platform::Schema& schema) override;

private:
    void Crossing(platform::Node& car) override;
    void Crossed(platform::Node& car) override;

    float Min = 0;  // seconds of pause
    float Max = 0;
    platform::Ref<platform::AudioSource> sourceSfx;
    float DistanceBeforeCameraPlay = 0;
    bool sfxPlayed = false;
};

}  // namespace zarvo
