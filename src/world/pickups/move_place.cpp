/*
 * Draws a stunt move for the pad and runs a light along its sprites. Activating draws anew from
 * the player's level and restarts the light at sprite 0, and Update steps it on after each delay.
 * Light sets index, timer and alphas together, so they stay in step.
 */
#include "world/pickups/move_place.h"

#include "platform/content/schema.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "shell/players/nick_name_settings.h"
#include "shell/players/user.h"
#include "world/environment_object.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(MovePlace);

namespace {

constexpr int kFirstMove = 1;
constexpr int kLastMove = 9;

// Any move that the player's level allows; the first one when it allows none.
int DrawMove() {
    // Indexed by move number, so entry 0 is not read, and a short table ends the loop early. With
    // levels {0, 1, 3, 5} and a player at level 3, moves 1 and 2 are known.
    const std::vector<int>& levels = NickNameSettings::Instance->moveAvailableInLevel;
    std::vector<int> known;
    for (int move = kFirstMove; move <= kLastMove && move < std::ssize(levels); ++move) {
        if (User::CurrentUser->Level() >= levels[move]) known.push_back(move);
    }
    return known.empty() ? kFirstMove : Random::Pick(known);
}

}  // namespace

void MovePlace::Describe(Schema& schema) {
    EnvironmentObject::Describe(schema);
    schema.Field("sprites", sprites);
    schema.Field("offAlpha", offAlpha);
    schema.Field("onAlpha", onAlpha);
    schema.Field("delay", delay);
}

void MovePlace::Activating() {
    EnvironmentObject::Activating();
    moveNumber = DrawMove();
    Light(0);
}

void MovePlace::Update() {
    time += Time::Delta();
    // The empty check also keeps the modulo from dividing by zero.
    if (time > delay && !sprites.empty()) Light((index + 1) % sprites.size());
}

void MovePlace::Light(size_t lit) {
    index = lit;
    time = 0;
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i]->SetColor(sprites[i]->GetColor().WithAlpha(i == lit ? onAlpha : offAlpha));
}

}  // namespace zarvo
