// The core library's line editor: an icon, a prompt, the line in a combo box whose list is the
// line's history, and for program files a browse button; OK and Cancel. DoEditLine runs it.
#pragma once

#include <windows.h>

#include <string>

namespace qx::core {

struct LineEditorOptions {
    const wchar_t* caption = L"Quorvex";
    const wchar_t* prompt = L"";
    UINT iconId = 0;                 // an icon of the program's resources; none when 0 or missing
    const wchar_t* history = nullptr;  // the history list offered and kept; none when null
    bool browseProgram = false;      // a "..." button chooses a program file
};

// The dialog's control ids, for tests and the automation helper.
enum LineEditorControl : WORD {
    kLineEditorText = 100,
    kLineEditorPrompt = 101,
    kLineEditorIcon = 102,
    kLineEditorBrowse = 103,
};

// Shows the editor with text as its start; on OK text receives the edited line (never empty).
// FALSE when cancelled. The caller keeps the line in the history.
bool EditLine(HWND owner, const LineEditorOptions& options, std::wstring& text);

} // namespace qx::core
