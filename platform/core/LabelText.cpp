#include "platform/core/LabelText.h"

#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"

namespace qx::core {

namespace {

constexpr unsigned kFormatLabelledText = 43000;  // "%s: %s"
constexpr unsigned kFormatLabel = 43001;         // "%s:"

} // namespace

std::wstring LabelText(const wchar_t* label)
{
    return FormatText(GetLangString(kFormatLabel, L"%s:"), label ? label : L"");
}

std::wstring LabelledText(const wchar_t* label, const wchar_t* value)
{
    return FormatText(GetLangString(kFormatLabelledText, L"%s: %s"), label ? label : L"", value ? value : L"");
}

} // namespace qx::core
