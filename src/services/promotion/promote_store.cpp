/*
 * Opens the store window, puts the banner with its top picture at the head, and builds one button
 * for each game from a template.
 */
#include "services/promotion/promote_store.h"

#include "platform/content/schema.h"
#include "platform/ui/box.h"
#include "services/promotion/promote_banner.h"
#include "services/promotion/promote_store_button.h"

namespace zarvo::TovikPT {

REGISTER_COMPONENT(PromoteStore);

void PromoteStore::Describe(platform::Schema& schema) {
    WindowBase::Describe(schema);
    schema.Field("banner", banner);
    schema.Field("buttonTemplate", buttonTemplate);
    schema.Field("parent", parent);
    // This code uses lineCount and buttonSizeY just to size `parent`; it doesn't position the
    // buttons.
    schema.Field("lineCount", lineCount);
    schema.Field("buttonSizeY", buttonSizeY);
}

void PromoteStore::Active(const BannerInfo& info, const std::vector<GameInfo>& games) {
    Activate();
    banner->ShowBanner(info, true);
    initButtons(games);
}

void PromoteStore::initButtons(const std::vector<GameInfo>& games) {
    // The buttons of an earlier opening have to go first, or each opening would add the whole list
    // again.
    parent->GetNode().DestroyChildren();
    for (const GameInfo& game : games) {
        buttonTemplate.Instantiate<PromoteStoreButton>(&parent->GetNode()).Init(game);
    }
    const int rows = static_cast<int>(games.size()) / lineCount + 1;
    parent->SetHeight(static_cast<float>(rows) * buttonSizeY);
}

}  // namespace zarvo::TovikPT
