// Entry of QXA64.exe: the application object, the views of the main window's panes, and the
// class library's entry that runs them.
#include "app/AdminApp.h"
#include "app/frame/PaneViews.h"
#include "views/filters/AdminViewFilters.h"
#include "views/folders/AdminViewFolders.h"

#include "platform/classlib/WinApp.h"

CAdminApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    SetPaneViewClass(kPaneFolders, RUNTIME_CLASS(CAdminViewFolders));
    SetPaneViewClass(kPaneFilters, RUNTIME_CLASS(CAdminViewFilters));
    return AfxWinMain(instance, previous, commandLine, show);
}
