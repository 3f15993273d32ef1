/*
 * Groups the digits of the amount and puts them into the shared coins format, so Formats::Instance
 * must exist before the call.
 */
#pragma once

#include <string>

#include "platform/core/log.h"
#include "shell/helpers/formats.h"
#include "shell/helpers/math_helper.h"

namespace zarvo {

// "1,200 coins", in display order.
inline std::string PriceText(int coins) {
    return platform::Format(Formats::Instance->coinsFormat, MathHelper::GetStringWithComma(coins));
}

}  // namespace zarvo
