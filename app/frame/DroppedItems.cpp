#include "app/frame/DroppedItems.h"

#include "app/frame/PaneViews.h"
#include "app/wizard/ProtectionWizard.h"

DropDecision DecideDrop(int count, int pane, bool isFile, bool isFolder)
{
    if (count <= 0)
        return {};
    if (count > 1)
        return {DropAction::TooMany, 0};
    if (pane == kPaneTrusted && isFile)
        return {DropAction::AddTrustedProgram, 0};
    if (pane == kPaneLocked && isFolder)
        return {DropAction::RunWizard, kWizardPagesFolderPassword};
    if (pane == kPaneRestricted)
        return {DropAction::RunWizard, kWizardPagesRestriction};
    return {DropAction::RunWizard, kWizardPagesAll};
}

namespace {

ProtectionWizardRunner& Runner()
{
    static ProtectionWizardRunner runner = [](HWND owner, UINT pages, const wchar_t* path) {
        RunProtectionWizard(owner, static_cast<int>(pages), nullptr, path, -1);
    };
    return runner;
}

} // namespace

void SetProtectionWizardRunner(ProtectionWizardRunner runner)
{
    Runner() = std::move(runner);
}

const ProtectionWizardRunner& GetProtectionWizardRunner()
{
    return Runner();
}
