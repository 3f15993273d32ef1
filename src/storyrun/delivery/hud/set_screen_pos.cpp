/*
 * Moves its node, on each late update, to where the current hero's head appears on the screen;
 * while there is no hero, the node keeps its last position.
 */
#include "storyrun/delivery/hud/set_screen_pos.h"

#include "platform/content/component_types.h"
#include "platform/core/node.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/environment.h"

namespace zarvo {

REGISTER_COMPONENT(SetScreenPos);

void SetScreenPos::LateUpdate() {
    const HeroController* hero = Gameplay::CurrentHero();
    if (!hero) return;
    const platform::Vector2 place = Environment::Instance->GetScreenPos(hero->HeadTransform().Position());
    GetNode().SetLocalPosition({place.x, place.y});
}

}  // namespace zarvo
