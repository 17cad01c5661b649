// The protection wizard: protects one folder or file with a password or with levels, or edits
// one password of a folder, its properties or only the levels, depending on the pages asked for.
#pragma once
#include <windows.h>
#include <commctrl.h>

// Page bits of the wizard's page mask (callers pass them combined, e.g. 193 or 29).
enum ProtectionWizardPage : int {
    kWizardPagePath = 0x01,
    kWizardPageKind = 0x02,
    kWizardPageUser = 0x04,
    kWizardPageVisibility = 0x08,
    kWizardPageAccess = 0x10,
    kWizardPageSummary = 0x20,
    kWizardPagePassword = 0x40,
    kWizardPageProperties = 0x80,
};

// Runs the wizard over parent with the pages of pageMask for the tree item or the path (either
// may be missing); value is the password index for the password pages and the user id for the
// level pages (-1: none). Non-zero when something was applied.
int RunProtectionWizard(HWND parent, int pageMask, HTREEITEM item, const wchar_t* path, int value);
