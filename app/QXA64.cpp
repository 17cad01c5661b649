// Entry of QXA64.exe: the application object and the class library's entry that runs it.
#include "app/AdminApp.h"

#include "platform/classlib/WinApp.h"

CAdminApp theApp;

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    return AfxWinMain(instance, previous, commandLine, show);
}
