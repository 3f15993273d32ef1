#pragma once

#include <vector>

#include "platform/content/display_text.h"
#include "platform/render/picture.h"
#include "shell/scenes/scene_names.h"
#include "shell/windows/window_base.h"

namespace zarvo {

class EnvironmentSlot;

// Offers the places to ride in. Its lists are in the order of Environments.
class ChooseLocationWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    platform::Event<Environments> OnSelect;

private:
    void Start() override;
    void ChooseLocationWindow_OnClick(int index);

    std::vector<platform::Ref<EnvironmentSlot>> slots;
    std::vector<platform::Picture> environments;
    std::vector<platform::DisplayText> titles;
};

}  // namespace zarvo
