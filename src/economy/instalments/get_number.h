#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"

namespace zarvo {

class DigitBox;

// Picks a number digit by digit, like an odometer. Only presses that stay within its range are possible.
class GetNumber final : public platform::Component {
public:
    void Describe(platform::Schema& schema) override;

    // The digits keep what they show, so a SetNumber should follow.
    void SetMinAndMax(int newMin, int newMax);
    int Max() const { return max; }
    int Digits() const { return digits; }
    int Number() const { return number; }
    void SetNumber(int value);

    // Also raised for the values in between, while the digits change one by one.
    platform::Event<> OnNumberChanged;

private:
    void OnBuilt() override;
    void PlaceBoxes();
    void DigitChanged(int index, bool isRounded);
    void EnableButtons();
    int NumberAfterPress(int index, int direction) const;

    std::vector<platform::Ref<DigitBox>> digitBoxes;  // the ones first

    int min = 0;
    int max = 0;
    int digits = 0;
    int number = 0;
};

}  // namespace zarvo
