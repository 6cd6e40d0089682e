#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace standin {

/// What the phone itself writes on its sheets, toasts and test ads, in the device's language, from
/// assets/text/phone.json; English for a language that the table lacks. Each `{name}` in the text
/// is replaced by its value in `fill`. An unknown key is a fault of the caller, and throws.
std::string PhoneText(
    std::string_view key,
    std::initializer_list<std::pair<std::string_view, std::string_view>> fill = {});

}  // namespace standin
