// Key names as the console's language writes them in shortcut hints and hot-key names ("Strg+
// Alt+S", "Inser"): the system's own key-name texts follow the host's keyboard layout, not the
// console's language, so the words come from the language tables.
#pragma once

#include <string>

namespace qx::core {

// The language's word for a key the resources name in English ("Ctrl", "Alt", "Shift", "Ins",
// "Del", "Enter", "Up", "Dn"); any other name (a letter, "F5") comes back as it is.
std::wstring KeyNameOf(const std::wstring& englishName);

// A key combination written in English with "+" between its keys ("Ctrl+Alt+S"), each key
// named as the language names it.
std::wstring LocalizeKeys(const std::wstring& englishKeys);

} // namespace qx::core
