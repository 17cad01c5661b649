// A label as the console's language writes it: before its box ("User:", French "Utilisateur :")
// and before its value ("Expiration: 12/24/2026"), from the language tables' formats.
#pragma once

#include <string>

namespace qx::core {

std::wstring LabelText(const wchar_t* label);
std::wstring LabelledText(const wchar_t* label, const wchar_t* value);

} // namespace qx::core
