// A message with a "do not show again" check box and, where its text has <a>...</a>, a link to
// a help page. It goes through the prompt layer like every message box: a test's answer may
// carry the text "checked" to tick the box.
#pragma once

#include <windows.h>

#include <cstdarg>
#include <string>

namespace qx::core {

// format may hold the core library's markup (<b>, <br>, <a>) and printf fields for the
// arguments, which are shown as they are; style: the MB_ buttons and icon. checked, when given,
// receives the box's state (no box without it). helpPage opens when the link is clicked.
// Returns the pressed button (IDOK, IDYES, ...).
int ShowCheckedMessageV(HWND owner, UINT style, const std::wstring& format, const std::wstring& id,
                        int* checked, const wchar_t* helpPage, va_list args);
int ShowCheckedMessage(HWND owner, UINT style, const std::wstring& format, const std::wstring& id,
                       int* checked, const wchar_t* helpPage, ...);

// The icon the message shows for the MB_ICON... bits of style (the system's shared icon), or
// nullptr for none.
HICON CheckedMessageIcon(UINT style);

} // namespace qx::core
