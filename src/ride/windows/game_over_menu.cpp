/*
 * Fills the end-of-run window from the game session and passes its buttons on as events.
 * Activating reads the figures once, so the session must still hold the run's results at that
 * moment, and later changes do not reach the texts. The window acts on no choice itself: a button
 * raises OnAction, and the subscriber decides what follows.
 */
#include "ride/windows/game_over_menu.h"

#include "economy/instalments/morgage_notifier.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/ui/text.h"
#include "ride/windows/pause_window.h"
#include "shell/game_controller.h"
#include "shell/game_session.h"
#include "shell/helpers/formats.h"
#include "shell/players/user.h"
#include "shell/windows/window_base.h"

namespace zarvo {

using namespace platform;

REGISTER_COMPONENT(GameOverMenu);

void GameOverMenu::Describe(Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("distanceText", distanceText);
    schema.Field("coinsText", coinsText);
    schema.Field("timeText", timeText);
    schema.Field("wheelieText", wheelieText);
    schema.Field("brakeText", brakeText);
    schema.Field("questsText", questsText);
    schema.Field("morgageNotifier", morgageNotifier);
    using enum PauseWindow::PauseAction;
    // The values are borrowed from PauseWindow, so a handler can treat both windows alike. Resume
    // is the one value that no button here raises.
    schema.Action("RestartButton_Click", [this] { OnAction.Raise(Restart); });
    schema.Action("MainMenuButton_Click", [this] { OnAction.Raise(MainMenu); });
    schema.Action("StoreButton_Click", [this] { OnAction.Raise(Store); });
}

void GameOverMenu::Activating() {
    // The notifier is switched in both cases, so one left active by an earlier opening does not
    // linger for a player without such an item.
    if (User::CurrentUser->HasMorgageItem()) {
        morgageNotifier->Activate();
    } else {
        morgageNotifier->Deactivate();
    }
    const GameSession& session = GameController::Instance->gameSession;
    const Formats& formats = *Formats::Instance;
    coinsText->SetText(Format(formats.coinsFormat, session.Coins()));
    distanceText->SetText(formats.GetDistanceString(session.Distance()));
    timeText->SetText(formats.GetTimeString(session.Time()));
    // Wheelie and brake lengths share the formatter of the distance, so a change to it alters all
    // three texts.
    wheelieText->SetText(formats.GetDistanceString(session.WheelieMeters()));
    brakeText->SetText(formats.GetDistanceString(session.BrakeMeters()));
    questsText->SetText(std::to_string(session.Quests()));
}

}  // namespace zarvo
