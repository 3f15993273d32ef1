#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "shell/windows/window_base.h"

namespace platform {
class Button;
}

namespace zarvo {

class StartOfferSlot;

// A rush over the first stretch of a run.
struct StartOffer {
    void Describe(platform::Schema& schema);

    int meters = 0;
    float time = 0;  // seconds
    int price = 0;
    platform::Picture sprite;
};

// Sells one head start before a run. An offer is paid when it is ticked, and refunded when it is unticked, or
// when the game is closed before a run has used it.
class StartOffersWindow final : public WindowBase {
public:
    void Describe(platform::Schema& schema) override;

    // Null when none was bought.
    const StartOffer* SelectedOffer() const;
    int SelectedIndex() const { return selectedIndex; }
    void LetsGoButton_Click() { CloseButton_Click(); }

private:
    static constexpr int kNone = -1;

    void OnCreate() override;
    void Activating() override;
    void SetSelectedIndex(int index);
    void OfferTicked(int index);
    void OfferUnticked(int index);

    std::vector<platform::Ref<StartOfferSlot>> slots;
    std::vector<StartOffer> offers;
    platform::Ref<platform::Button> letsGoButton;

    int selectedIndex = kNone;
};

}  // namespace zarvo
