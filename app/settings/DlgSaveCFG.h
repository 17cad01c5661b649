// DlgSaveCFG (dialog 509): the settings file could not be written; Retry with the path as it
// stands in the edit (which "..." can pick), or Ignore.
#pragma once

#include <windows.h>

#include "platform/core/CSDlg.h"

class DlgSaveCFG : public CSDlg {
public:
    explicit DlgSaveCFG(wchar_t* path) : path_(path) {}

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    wchar_t* path_;   // 260 characters
};

// Asks for another place of the settings file: IDOK ("Retry") with the edited path copied back
// into path (260 characters), or the dialog's other result.
int AskSettingsFilePath(wchar_t* path);
