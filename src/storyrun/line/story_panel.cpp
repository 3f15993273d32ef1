/*
 * Shows the current goal's description with what is left of it, and after stayDuration sets off
 * the animator's "go" trigger. One goal of the main story gets a reminder of missing clothes in
 * place of its description. The note is hidden only by Deactivate, which is also registered as an
 * action under that name.
 */
#include "storyrun/line/story_panel.h"

#include <array>

#include "platform/animation/animator.h"
#include "platform/content/schema.h"
#include "platform/ui/text.h"
#include "shell/game_controller.h"
#include "shell/players/user.h"
#include "storyrun/line/story_line.h"
#include "text/display_order.h"

namespace zarvo {
namespace {

constexpr std::string_view kMainStoryTag = "main-story";
// An index into the story's goals, counted from 0: a goal inserted ahead of it would shift the
// reminder to another goal.
constexpr int kSuitNode = 7;

// Typed as read; the reminder is shaped once it is put together.
constexpr std::array kSuitPieces{"کت", "شلوار", "کفش"};  // jacket, trousers, shoes
constexpr const char* kAnd = " و ";
constexpr const char* kBuyAndWear = " دومادی بخر و تنت کن";  // ...of the groom's: buy and put on
constexpr const char* kWear = " دومادی رو تنت کن";           // ...of the groom's: put on

}  // namespace

REGISTER_COMPONENT(StoryPanel);

void StoryPanel::Describe(platform::Schema& schema) {
    schema.Field("myAnimator", myAnimator);
    schema.Field("text", text);
    schema.Field("togoText", togoText);
    schema.Field("stayDuration", stayDuration);
    schema.Action("Deactivate", [this] { Deactivate(); });
}

void StoryPanel::Activate() {
    const StoryLine& line = *GameController::Instance->currentStory;
    const StoryPart& part = line.CurrentStoryPart();
    // This comes before the suit check, so the suit goal also needs a description for its reminder
    // to appear.
    if (part.description.IsEmpty()) return;
    if (line.Tag() != kMainStoryTag || line.NodeIndex() != kSuitNode) {
        Show(part.description, part.MustShowToGoText() ? line.GetToGoText() : "-");
    } else if (const std::string reminder = SuitReminder(part); !reminder.empty()) {
        Show(reminder, "");
    }
}

// While any piece is not owned, only the unowned ones are named, even if others are owned but not
// worn. Once all are owned, it names those not worn.
std::string StoryPanel::SuitReminder(const StoryPart& part) const {
    const bool ownsAll = part.ItemsToBuy().empty();
    const User& user = *User::CurrentUser;
    std::string names;
    for (size_t i = 0; i < part.requiredItems.size(); ++i) {
        const StoreItemRefrence item = part.requiredItems[i];
        if (ownsAll ? user.IsItemSelected(item.category, item.itemIndex) : user.HasItem(item)) continue;
        // Names are matched to requiredItems by position, so both must keep the same order; at()
        // throws for a missing fourth name.
        names += (names.empty() ? "" : kAnd) + std::string(kSuitPieces.at(i));
    }
    return names.empty() ? "" : ShapeForDisplay(names + (ownsAll ? kWear : kBuyAndWear));
}

void StoryPanel::Show(const std::string& goal, const std::string& toGo) {
    text->SetText(goal);
    togoText->SetText(toGo);
    GetNode().Show();
    Invoke(stayDuration, [this] { myAnimator->SetTrigger("go"); });
}

void StoryPanel::Deactivate() {
    GetNode().Hide();
}

}  // namespace zarvo
