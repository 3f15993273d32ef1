#pragma once

#include <vector>

#include "platform/core/math.h"
#include "shell/windows/window_base.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace zarvo {

class FreeCoinsMenu;

// The shared window that tells how to get coins. The game stands still while it is open.
class MoreCoinsWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    using WindowBase::Activate;
    void Activate(int defaultPage);
    void TabButton_Click(int index) { ShowPage(index); }

    platform::Ref<FreeCoinsMenu> freeCoinsMenu;

private:
    void Activating() override;
    void Deactivating() override;
    void ShowPage(int index);

    std::vector<platform::Ref<platform::Node>> pages;
    std::vector<platform::Ref<platform::Image>> tabButtons;
    std::vector<platform::Ref<platform::Text>> tabText;
    platform::Color selectedTabColor;
    platform::Color normalTabColor;
    platform::Color selectedTextColor;
    platform::Color normalTextColor;

    bool hasStoppedTheGame = false;
};

}  // namespace zarvo
