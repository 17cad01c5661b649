#include "app/wizard/TempPasswordWizard.h"

// Until the wizard's pages exist nothing is shown.
int RunTempPasswordWizard(HWND, int, const wchar_t*)
{
    return 0;
}
