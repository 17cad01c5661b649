// The core library's password prompt: one line of text and a masked edit box. It goes through
// the prompt layer first, so a test answers it with a scripted text.
#pragma once

#include <windows.h>

#include <cstddef>

namespace qx::core {

// Asks for a password of at most maxChars characters; out (maxChars + 1 characters) receives it.
// FALSE when the user cancelled; out is then empty. The caller wipes out after use.
bool AskPassword(HWND owner, const wchar_t* promptName, const wchar_t* promptText, wchar_t* out,
                 size_t maxChars);

} // namespace qx::core
