/*
 * Keeps a front position that moves one step with each piece laid, until its x reaches the length.
 * Begin lays the pieces in order, so pieceIndex starts at the rearmost, and Recycle moves at most
 * one per call.
 */
#include "world/cities/piece_loop.h"

#include "world/environment.h"

namespace zarvo {

using namespace platform;

constexpr float kRecycleMetresBehindView = 4;

void PieceLoop::Begin(Vector3 firstPosition, Vector3 newStep, float newLength) {
    mostFrontPiecePosition = firstPosition;
    step = newStep;
    length = newLength;
    isStillOn = true;
    pieceIndex = 0;
    for (const auto& piece : pieces) {
        piece->SetShown(isStillOn);  // a spare piece would stand wherever it was last used
        if (isStillOn) LayInFront(*piece);
    }
}

void PieceLoop::Recycle() {
    if (!isStillOn) return;
    Node& piece = *pieces[pieceIndex];
    if (piece.X() > Environment::Instance->View().Left() - kRecycleMetresBehindView) return;
    LayInFront(piece);
    pieceIndex = (pieceIndex + 1) % pieces.size();
}

void PieceLoop::LayInFront(Node& piece) {
    piece.SetLocalPosition(mostFrontPiecePosition);
    mostFrontPiecePosition += step;
    // With a step of 2 and a length of 10, a piece laid at 9 is the last, as the front becomes 11.
    isStillOn = mostFrontPiecePosition.x < length;
}

}  // namespace zarvo
