// The core library's small text dialogs: a prompt line and an edit box (masked for passwords,
// several lines for long texts). Each asks the prompt layer first; a test answers with the text.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace qx::core {

struct TextPromptOptions {
    const wchar_t* name = L"";      // the question's id for the prompt layer
    const wchar_t* caption = L"Quorvex";
    const wchar_t* prompt = L"";
    size_t maxChars = 259;
    bool masked = false;            // a password: asked as such, never shown
    bool multiline = false;
    bool allowEmpty = false;        // else OK is disabled while the box is empty
    bool leftToRight = false;       // a path, a mask or an account name: the box reads left to
                                    // right in a right-to-left window too
    // Whether OK takes the text; one it refuses it says why (over the window given, the prompt),
    // and the prompt stays open with the text for the user to change. A responder's refused
    // answer is followed by the prompt asked again.
    std::function<bool(HWND prompt, const std::wstring& text)> accept;
};

// The dialog's control ids, for tests.
enum TextPromptControl : WORD {
    kTextPromptEdit = 100,
    kTextPromptLine = 101,
};

// Shows the dialog with text as the edit box's start; on OK text receives the edited text. The
// prompt line takes the height its text needs, and the box follows it closely.
// FALSE when cancelled (text unchanged), or when the text is empty and empties are not allowed.
bool AskText(HWND owner, const TextPromptOptions& options, std::wstring& text);

} // namespace qx::core
