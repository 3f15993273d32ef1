#pragma once

#include <vector>

#include "platform/content/template.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

namespace platform {
class Box;
class ScrollView;
}  // namespace platform

namespace zarvo {

class ColorSlot;

// The row of paints of the bike on show.
class ColoringPanel final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // Stays hidden for a bike without paints.
    void Activate(int bike);
    void Deactivate();

    platform::Event<int> OnClick;  // the paint's index

private:
    void OnEnable() override;
    void OnDisable() override;
    void AddSlot();
    void ShowPaints();

    platform::Template colorSlotTemplate;
    platform::Ref<platform::Box> contentTransform;
    platform::Ref<platform::ScrollView> scrollView;

    std::vector<platform::Ref<ColorSlot>> slots;
    int bikeIndex = 0;
};

}  // namespace zarvo
