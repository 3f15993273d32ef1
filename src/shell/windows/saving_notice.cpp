/*
 * Checks on each Update whether saving fails, and shows one message when the failure is untold,
 * the quiet spell is over and the moment is good. Until then the notice stays pending.
 */
#include "shell/windows/saving_notice.h"

#include "platform/app.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/storage/settings.h"
#include "ride/riders/hero_controller.h"
#include "ride/runs/gameplay.h"
#include "shell/windows/common_ui.h"
#include "shell/windows/message_box.h"

namespace zarvo {
namespace {

// Unscaled, so that a pause counts.
constexpr float kQuietSpellSeconds = 5 * 60;

}  // namespace

REGISTER_COMPONENT(SavingNotice);

void SavingNotice::Update() {
    // A copy that another one has shut out says that instead.
    if (!platform::Settings::IsFailingToSave() || platform::App::IsDataFolderInUse()) {
        // Only the flag is reset; toldAt stays. Told at 100 seconds, a failure that ends and
        // returns at 200 is not told before 400.
        isThisFailureTold = false;
        return;
    }
    const float now = platform::Time::UnscaledNow();
    const bool isQuiet = !toldAt || now - *toldAt >= kQuietSpellSeconds;
    if (isThisFailureTold || !isQuiet || !IsAGoodMoment()) return;
    isThisFailureTold = true;
    toldAt = now;
    CommonUI::Instance->messageBox->Show(TextMessages::ProgressCannotBeSaved);
}

bool SavingNotice::IsAGoodMoment() {
    const HeroController* rider = Gameplay::CurrentHero();
    const bool isRiding = rider && rider->IsAlive() && platform::Time::Scale() > 0;
    // An open message box is left alone, since Show would replace its text and completions.
    return !isRiding && !CommonUI::Instance->messageBox->IsOpen();
}

}  // namespace zarvo
