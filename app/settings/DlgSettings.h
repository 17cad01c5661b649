// DlgSettings: the console's own settings (dialog 508): the splash screen, resuming the
// protection at exit, the prompt for missing folders, short names, and the update check.
#pragma once

#include <windows.h>

#include "app/settings/SettingsValues.h"
#include "kit/dialog/CDialog2.h"
#include "platform/core/WindowHelpers.h"

class DlgSettings : public CDialog2
{
public:
    explicit DlgSettings(CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CSIconForDlg icon;
    int showSplash = 0;
    int alwaysResume = 0;
    int promptMissing = 0;
    int showShortNames = 0;
    int checkUpdates = 0;
    int updateFrequency = 2;

    SettingsValues GetValues() const;
    void SetValues(const SettingsValues& values);

protected:
    afx_msg void OnCheckUpdatesClicked();

    DECLARE_MESSAGE_MAP()
};

// Command "Settings...": shows the dialog over the console option set and the update-check
// settings; OK gives the new values back and lays the main window out again (layout may be
// null). TRUE when the settings were taken.
BOOL RunSettingsCommand(CWnd* parent, CSOpts& consoleOptions, void (*layout)());
