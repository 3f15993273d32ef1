#pragma once

#include <vector>

#include "platform/core/node.h"

namespace zarvo {

// Builds something of any length out of a few pieces, by moving each to the front once the view has passed
// it.
class PieceLoop final {
public:
    // Lays the pieces from a local position on, a step apart, until the length is reached or they run out.
    void Begin(platform::Vector3 firstPosition, platform::Vector3 newStep, float newLength);
    void Recycle();

    bool IsStillOn() const { return isStillOn; }

    // The local position at which the next piece would be laid, where the last piece laid ends.
    platform::Vector3 FrontPosition() const { return mostFrontPiecePosition; }
    float FrontX() const { return mostFrontPiecePosition.x; }

    std::vector<platform::Ref<platform::Node>> pieces;

private:
    void LayInFront(platform::Node& piece);

    platform::Vector3 mostFrontPiecePosition;
    platform::Vector3 step;
    float length = 0;
    bool isStillOn = false;
    size_t pieceIndex = 0;
};

}  // namespace zarvo
