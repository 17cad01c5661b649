// Entry of QXA64.exe: the application object, the views of the main window's panes, and the
// class library's entry that runs them.
#include "app/AdminApp.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserDialogs.h"
#include "app/startup/StartupPreparation.h"
#include "app/startup/XmlParserAhead.h"
#include "views/copyuser/DlgCopyUser.h"
#include "views/filters/AdminViewFilters.h"
#include "views/filters/PredefinedFilters.h"
#include "views/folders/AdminViewFolders.h"
#include "views/folders/DiskListing.h"
#include "views/folders/SensitiveFolders.h"
#include "views/locked/AdminViewLocked.h"
#include "views/options/AdminViewOptions.h"
#include "views/trusted/AdminViewTrusted.h"
#include "views/trusted/TrustedDefaults.h"

#include "platform/classlib/WinApp.h"

CAdminApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    SetPaneViewClass(kPaneLocked, RUNTIME_CLASS(CAdminViewLocked));
    SetPaneViewClass(kPaneRestricted, RUNTIME_CLASS(CAdminViewLocked));
    SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
    SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
    UseTrustedPane(true);
    SetPaneViewClass(kPaneOptions, RUNTIME_CLASS(CAdminViewOptions));
    SetCopyUserRunner(RunCopyUserDialog);
    AddStartupPreparation(&SystemFolders::PrepareKnown);
    AddStartupPreparation([] { FolderPlaceholders::Prepare(AfxGetInstanceHandle()); });
    AddStartupPreparation(&PrepareFirstTreeListing);
    AddStartupPreparation(&PrepareDefaultTrustedPrograms);
    AddStartupPreparation(&LoadXmlParserAhead);
    return AfxWinMain(instance, previous, commandLine, show);
}
