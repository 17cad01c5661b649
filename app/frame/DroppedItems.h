// What a file or folder dropped on the main frame does, by the pane that is shown.
#pragma once

#include <windows.h>

#include <functional>

enum class DropAction {
    Nothing,
    TooMany,             // only one item at a time: the user is told so
    AddTrustedProgram,   // a file dropped on the trusted pane
    RunWizard,           // the protection wizard on the item, with the pages below
};

// Pages of the protection wizard.
constexpr UINT kWizardPagesFolderPassword = 193;   // path, password, password properties
constexpr UINT kWizardPagesRestriction = 29;       // path, user, visibility, access
constexpr UINT kWizardPagesAll = 255;

struct DropDecision {
    DropAction action = DropAction::Nothing;
    UINT pages = 0;
};

DropDecision DecideDrop(int count, int pane, bool isFile, bool isFolder);

// The protection wizard, as the frame starts it for a dropped item: RunProtectionWizard unless a
// test put its own in place. Without one a drop that asks for the wizard does nothing.
using ProtectionWizardRunner = std::function<void(HWND owner, UINT pages, const wchar_t* path)>;
void SetProtectionWizardRunner(ProtectionWizardRunner runner);
const ProtectionWizardRunner& GetProtectionWizardRunner();
