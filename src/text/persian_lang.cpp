/*
 * Hands a typed line to PersianChar::PersianDisplayText and returns the result, keeping no state.
 */
#include "text/persian_lang.h"

#include "platform/content/schema.h"
#include "text/persian_char.h"

namespace zarvo {

REGISTER_COMPONENT(PersianLang);

std::string PersianLang::GetText(std::string_view text) const {
    return PersianChar::PersianDisplayText(text);
}

}  // namespace zarvo
