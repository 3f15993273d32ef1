/*
 * Declares a card that is given a store item through Activate and passes that item's category and
 * index to the subscribers of OnClick when its button is clicked.
 */
#pragma once

#include "economy/store/store_categories.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

// A small card of an item that the story asks for.
class BriefItemSlot final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    void Activate(StoreItemRefrence itemRefrence);
    void Activate(StoreCategories category, int itemIndex) { Activate({category, itemIndex}); }
    void Deactivate();
    bool IsActive() const;
    void Button_Clicked() { OnClick.Raise(item.category, item.itemIndex); }

    platform::Event<StoreCategories, int> OnClick;

private:
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Image> image;

    // Deactivate leaves this alone, so it still names the last item shown.
    StoreItemRefrence item;
};

}  // namespace zarvo
