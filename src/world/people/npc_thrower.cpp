/*
 * Makes a frightened passer-by throw something after a delay. Scare drops the behind margin to 0
 * and schedules ThrowProjectile, which puts the margin back and launches the street's shared
 * projectile from this person's place and lane. No living hero, or a false answer from
 * CheckForDeactivateFromBehind, cancels the throw.
 */
#include "world/people/npc_thrower.h"

#include "platform/content/schema.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "world/people/npc_passer_by.h"
#include "world/people/projectile.h"
#include "world/streets/street_environment.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(NPCThrower);

void NPCThrower::Describe(Schema& schema) {
    NPCPasserBy::Describe(schema);
    schema.Field("delayBeforeThrow", delayBeforeThrow);
    schema.Field("projectileSprite", projectileSprite);
    schema.Field("projectileThumbnail", projectileThumbnail);
}

void NPCThrower::Activating() {
    NPCPasserBy::Activating();
    deactivateBehindMargin = kBehindMarginMetres;
}

void NPCThrower::Scare() {
    // Has to come before the Invoke below, so that a repeated scare schedules no second throw.
    if (IsScared()) return;
    NPCPasserBy::Scare();
    deactivateBehindMargin = 0;
    Invoke(delayBeforeThrow, &NPCThrower::ThrowProjectile);
    Say(furtherCurses);
}

void NPCThrower::ThrowProjectile() {
    // Done ahead of the early return, so that the margin comes back even when nothing is thrown.
    deactivateBehindMargin = kBehindMarginMetres;
    const HeroController* hero = Gameplay::CurrentHero();
    const Ref<Projectile> projectile = StreetEnvironment::Instance->projectile;
    if (!projectile || !hero || !hero->IsAlive() || !CheckForDeactivateFromBehind(kBehindMarginMetres))
        return;
    projectile->Activate(X(), lane, projectileSprite, projectileThumbnail);
}

}  // namespace zarvo
