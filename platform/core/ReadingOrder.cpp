#include "platform/core/ReadingOrder.h"

namespace qx::core {

bool ReadsRightToLeft(HWND window)
{
    return window != nullptr && (::GetWindowLongW(window, GWL_EXSTYLE) & (WS_EX_LAYOUTRTL | WS_EX_RTLREADING)) != 0;
}

std::wstring LeftToRightShown(HWND window, const std::wstring& text)
{
    if (text.empty() || !ReadsRightToLeft(window))
        return text;
    std::wstring shown;
    shown.reserve(text.size() + 2);
    shown += kLeftToRightEmbedding;
    shown += text;
    shown += kPopDirectionalFormatting;
    return shown;
}

std::wstring LeftToRightStored(HWND window, const std::wstring& shown)
{
    // Every text that is not empty was wrapped in this window, whatever marks of its own it has.
    if (shown.size() < 2 || !ReadsRightToLeft(window) || shown.front() != kLeftToRightEmbedding ||
        shown.back() != kPopDirectionalFormatting)
        return shown;
    return shown.substr(1, shown.size() - 2);
}

void KeepLeftToRight(HWND control)
{
    if (control == nullptr)
        return;
    // A combo box keeps its own layout (its button where the dialog puts it); its edit box reads.
    if (HWND edit = ::FindWindowExW(control, nullptr, L"Edit", nullptr))
        control = edit;
    const LONG_PTR exStyle = ::GetWindowLongPtrW(control, GWL_EXSTYLE);
    ::SetWindowLongPtrW(control, GWL_EXSTYLE,
                        exStyle & ~(WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR));
    ::InvalidateRect(control, nullptr, TRUE);
}

} // namespace qx::core
