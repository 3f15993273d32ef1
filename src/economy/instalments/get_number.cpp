/*
 * Joins a row of digit boxes into one number. Every change of a box comes back through
 * DigitChanged, which passes on a carry or else adds up the digits, updates the buttons and raises
 * OnNumberChanged. The boxes are the source of the number, so it is changed by setting them.
 */
#include "economy/instalments/get_number.h"

#include "economy/instalments/digit_box.h"
#include "platform/content/schema.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/input/input.h"

namespace zarvo {
namespace {

constexpr float kDigitStep = 90;
constexpr float kTightDigitStep = 80;
constexpr int kTightFromDigits = 6;

// The exponent must run from 0 to 9: a negative one would never reach the end of the recursion,
// and ten to the tenth does not fit a 32-bit int.
int PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

}  // namespace

REGISTER_COMPONENT(GetNumber);

void GetNumber::Describe(platform::Schema& schema) {
    schema.Field("digitBoxes", digitBoxes);
}

void GetNumber::OnBuilt() {
    for (int i = 0; i < std::ssize(digitBoxes); ++i) {
        digitBoxes[i]->index = i;
        digitBoxes[i]->OnDigitChanged.Subscribe(this, &GetNumber::DigitChanged);
    }
}

void GetNumber::SetMinAndMax(int newMin, int newMax) {
    min = newMin;
    max = newMax;
    // The longest number allowed decides how many boxes are used: a max of 900 needs three. There
    // must be at least that many boxes.
    digits = static_cast<int>(std::to_string(max).size());
    number = std::clamp(number, min, max);
    platform::Log("{}, number={}, min={}, max={}, digits={}", GetNode().Name(), number, min, max, digits);
    PlaceBoxes();
    // Reads the number back from the boxes now in use, refreshes the buttons for the new range and
    // tells the listeners.
    DigitChanged(0, false);
}

void GetNumber::PlaceBoxes() {
    const float step = digits < kTightFromDigits ? kDigitStep : kTightDigitStep;
    // Centres the row with the ones on the right: four digits start at 135 and go on to 45, -45
    // and -135. Boxes past the last digit are hidden.
    float x = step * static_cast<float>(digits - 1) / 2;
    for (const auto& box : digitBoxes) {
        box->GetNode().SetLocalX(x);
        box->GetNode().SetShown(box->index < digits);
        x -= step;
    }
}

void GetNumber::SetNumber(int value) {
    const std::string& name = GetNode().Name();
    platform::Log("*** {}---number={}, leng={}, digits={}", name, value, std::to_string(value).size(),
                  digits);
    for (int i = 0; i < digits; ++i) {
        // For 4207 and i = 2, 4207 / 100 is 42, and 42 % 10 gives 2. No digit wraps here, so none
        // carries. Going from 199 to 200 passes through 190 and 100.
        const int digit = value / PowerOfTen(i) % 10;
        platform::Log("*** {}---digits {}number= {}, s={:0{}}", name, i, digit, value, digits);
        digitBoxes.at(i)->SetNumber(digit);
    }
}

void GetNumber::DigitChanged(int index, bool isRounded) {
    // A press up on 199 wraps the ones and then the tens, and each hands a carry to the next box,
    // until the hundreds become 2. Only that last call adds up the digits, so listeners hear of
    // 200 once.
    if (isRounded && index + 1 < digits) {
        // A digit that wrapped shows 0 after going up and 9 after going down.
        const int carry = digitBoxes[index]->Number() == 0 ? 1 : -1;
        return digitBoxes[index + 1]->SetNumber(digitBoxes[index + 1]->Number() + carry);
    }
    number = 0;
    for (int i = 0; i < digits; ++i) number += digitBoxes.at(i)->Number() * PowerOfTen(i);
    EnableButtons();
    OnNumberChanged.Raise();
}

void GetNumber::EnableButtons() {
    const auto isInRange = [this](int value) { return min <= value && value <= max; };
    for (int i = 0; i < digits; ++i) {
        // A press is judged by the whole number it would lead to. With a max of 900, 850 allows
        // the tens to go up to 860 but not the hundreds, which would give 950.
        const int afterDown = NumberAfterPress(i, -1);
        digitBoxes[i]->SetButtonsEnabled(isInRange(NumberAfterPress(i, 1)), isInRange(afterDown));
        if (platform::Input::KeyHeld(platform::Key::LeftShift)) {
            platform::Log("number is {}, next number will be {}, min={}, max={}", number, afterDown, min,
                          max);
        }
    }
}

// The highest digit carries nowhere.
int GetNumber::NumberAfterPress(int index, int direction) const {
    const int limit = PowerOfTen(digits);
    // Adding limit keeps the sum from going negative before the remainder is taken. With three
    // digits, 950 plus 100 gives 2050 % 1000 = 50, just as the boxes would show.
    return (number + direction * PowerOfTen(index) + limit) % limit;
}

}  // namespace zarvo
