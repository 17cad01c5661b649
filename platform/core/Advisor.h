// The advisor: hints and questions the user may silence with "do not show this message again".
// A silenced hint is not shown again until Reset; a silenced question counts as answered Yes.
#pragma once

#include <windows.h>

class DlgAdvisor {
public:
    // Where the silenced hints are kept (HKCU\Software\Tavelor\<settingsSubKey>\<component>) and
    // the window the hints belong to. The dialog and control ids are those of the product's
    // hint dialog; the core library shows its own.
    static void Setup(const wchar_t* settingsSubKey, const wchar_t* component, HINSTANCE instance, HWND mainWindow,
                      UINT dialogId, UINT textId, UINT checkId, UINT labelId1, UINT labelId2);
    // Shows hint hintId (a message number; its text may hold %s for name). style 4: information,
    // 5: a Yes/No question. flag 1 offers the check box. Returns 1 for OK or Yes, 0 for No.
    // about, when given, is the path the hint is about, shown on a line of its own above the text.
    static int Show(int hintId, int style, int flag, const wchar_t* name = nullptr, const wchar_t* about = nullptr);
    // Every silenced hint is shown again.
    static void Reset();
};
