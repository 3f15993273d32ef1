#pragma once

#include <vector>

#include "platform/content/template.h"
#include "shell/windows/window_base.h"

namespace platform {
class Box;
}

namespace zarvo::TovikPT {

class PromoteBanner;
struct BannerInfo;
struct GameInfo;

// The window with the maker's other games: the banner above a grid of buttons.
class PromoteStore final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    void Active(const BannerInfo& info, const std::vector<GameInfo>& games);

private:
    void initButtons(const std::vector<GameInfo>& games);

    platform::Ref<PromoteBanner> banner;
    platform::Template buttonTemplate;
    platform::Ref<platform::Box> parent;
    int lineCount = 3;  // buttons in a row
    float buttonSizeY = 130;
};

}  // namespace zarvo::TovikPT
