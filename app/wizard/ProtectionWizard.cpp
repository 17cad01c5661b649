#include "app/wizard/ProtectionWizard.h"

// Until the wizard's pages exist nothing is applied.
int RunProtectionWizard(HWND, int, HTREEITEM, const wchar_t*, int)
{
    return 0;
}
