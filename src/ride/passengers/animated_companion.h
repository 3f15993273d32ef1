#pragma once

#include "ride/passengers/companion.h"
#include "ride/voices/voice_lines.h"

namespace zarvo {

class BikeHeroController;

// A passenger who joins in all that the rider does, and stays for the whole run.
class AnimatedCompanion final : public Companion {
public:
    void Describe(platform::Schema& schema) override;

    void HopOn(BikeHeroController& hero) override;
    void Crash() override;
    void DoMove(int moveNumber) override;
    void EndMove() override;
    void Wheelie() override;
    void EndWheelie() override;
    void Brake() override;
    void EndBrake() override;
    void GetHit() override;

private:
    VoiceLines moveClips;
    bool isDoingMove = false;
};

}  // namespace zarvo
