/*
 * Shows tabbed pages in a window and holds the game still while it is open. Opening notes in
 * hasStoppedTheGame whether this window did the stopping, and closing resumes the game only in
 * that case. Pages, tab buttons and tab texts are parallel lists, matched by index.
 */
#include "economy/coins/more_coins_window.h"

#include "economy/coins/free_coins_menu.h"
#include "platform/content/schema.h"
#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"

namespace zarvo {

REGISTER_COMPONENT(MoreCoinsWindow);

void MoreCoinsWindow::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("freeCoinsMenu", freeCoinsMenu);
    schema.Field("pages", pages);
    schema.Field("tabButtons", tabButtons);
    schema.Field("tabText", tabText);
    schema.Field("selectedTabColor", selectedTabColor);
    schema.Field("normalTabColor", normalTabColor);
    schema.Field("selectedTextColor", selectedTextColor);
    schema.Field("normalTextColor", normalTextColor);
    schema.Action("TabButton_Click", [this](int index) { TabButton_Click(index); });
}

void MoreCoinsWindow::Activate(int defaultPage) {
    Activate();
    // Opening the window selects page 0 in Activating, so the wanted page has to be chosen
    // afterwards.
    ShowPage(defaultPage);
}

void MoreCoinsWindow::Activating() {
    // Stopping a game that this window or another has stopped would remember the standstill as its speed.
    if (platform::Time::Scale() > 0) {
        GameController::Instance->StopEverything();
        hasStoppedTheGame = true;
    }
    ShowPage(0);
}

void MoreCoinsWindow::Deactivating() {
    // Clearing the flag while reading it keeps a second closing from resuming a game that
    // something else has stopped since.
    if (std::exchange(hasStoppedTheGame, false)) GameController::Instance->ResumeEverything();
}

// An index outside the list hides every page.
void MoreCoinsWindow::ShowPage(int index) {
    for (int i = 0; i < std::ssize(pages); ++i) {
        const bool isSelected = i == index;
        pages[i]->SetShown(isSelected);
        // Every page needs a button and a text of its own; at throws if either list is shorter.
        tabButtons.at(i)->SetColor(isSelected ? selectedTabColor : normalTabColor);
        tabText.at(i)->SetColor(isSelected ? selectedTextColor : normalTextColor);
        // The selected tab lies over its neighbours.
        if (!isSelected) tabButtons[i]->GetNode().SetSiblingIndex(0);
    }
}

}  // namespace zarvo
