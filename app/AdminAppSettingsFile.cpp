// CAdminApp: the settings file, moved into the registry at start and back at exit.
#include "app/AdminApp.h"

#include "app/frame/MainFrame.h"
#include "app/settings/DlgSaveCFG.h"
#include "app/settings/DlgSettings.h"
#include "app/settings/SettingsFile.h"
#include "platform/core/Messages.h"

namespace {

// "The settings were saved to the file %s. The next start ... writes them to %s ..."
constexpr int kMsgSettingsCopyNotRead = 43015;

void LayOutMainWindow()
{
    if (g_pMainFrame)
        g_pMainFrame->RefreshLayout();
}

} // namespace

BOOL CAdminApp::MigrateSettingsFile(BOOL import)
{
    return import ? ImportSettingsFile() : ExportSettingsFile();
}

BOOL CAdminApp::ImportSettingsFile()
{
    // Start-up goes on whatever the outcome.
    ::ImportSettingsFile(CurrentSettingsPlaces());
    return TRUE;
}

BOOL CAdminApp::ExportSettingsFile()
{
    // A file that cannot be written is reported with the chance to name another place; given
    // up, the settings stay in the registry and the next start finds them there. Another place
    // gets a copy, and the administrator learns that the next start does not read it.
    return ::ExportSettingsFile(CurrentSettingsPlaces(), AskSettingsFilePath,
                                [](const std::wstring& written, const std::wstring& nextStart) {
                                    MsgFmt(nullptr, MB_ICONINFORMATION, kMsgSettingsCopyNotRead, written.c_str(),
                                           nextStart.c_str());
                                });
}

void CAdminApp::OnSettings()
{
    RunSettingsCommand(m_pMainWnd, uiOptions, LayOutMainWindow);
}
