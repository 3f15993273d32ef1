/*
 * Ties a sub-scene's life to AdditiveSystem: on start it registers itself there, and on ending it
 * asks that system to cover the screen and remove it.
 */
#include "storyscene/subscenes/additive_base.h"

#include "platform/content/schema.h"
#include "storyscene/subscenes/additive_system.h"

namespace zarvo {

REGISTER_COMPONENT(AdditiveBase);

void AdditiveBase::Describe(platform::Schema& schema) {
    schema.Action("EndAdditive", [this] { EndAdditive(); });
    schema.Action("EndAdditiveAs", [this](bool isDone) { EndAdditive(isDone); });
}

void AdditiveBase::Start() {
    // Init is virtual, so a derived scene begins its own work from here, once AdditiveSystem
    // exists.
    if (AdditiveSystem::Instance) Init();
}

void AdditiveBase::Init() {
    AdditiveSystem::Instance->AdditivieBaseLoaded(*this);
}

void AdditiveBase::EndAdditive(bool isDone) {
    AdditiveSystem::Instance->Hide(*this, isDone);
}

void AdditiveBase::EndAdditive() {
    // Ending without a result counts as not done.
    AdditiveSystem::Instance->Hide(*this, false);
}

}  // namespace zarvo
