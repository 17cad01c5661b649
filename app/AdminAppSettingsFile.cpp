// CAdminApp: the settings file, moved into the registry at start and back at exit.
#include "app/AdminApp.h"

#include "app/settings/SettingsFile.h"

BOOL CAdminApp::MigrateSettingsFile(BOOL import)
{
    return import ? ImportSettingsFile() : ExportSettingsFile();
}

BOOL CAdminApp::ImportSettingsFile()
{
    // Start-up goes on whatever the outcome; the exit needs to know whether the file came in.
    settingsImported = ::ImportSettingsFile(CurrentSettingsPlaces()) ? 1 : 0;
    return TRUE;
}

BOOL CAdminApp::ExportSettingsFile()
{
    // An export that fails is not reported: the settings then stay in the registry, and the
    // next start finds them there.
    return ::ExportSettingsFile(CurrentSettingsPlaces(), [](wchar_t*) { return IDIGNORE; });
}
