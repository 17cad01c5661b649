#include "tests/tools/TestWindowProcess.h"

#include "tools/automation/testwin/TestWindow.h"

namespace qx::auto_::test {

std::wstring TestWindowProgram()
{
    return HostPathToWindows(QXAUTO_TESTWIN_PATH);
}

TestWindowProcess::TestWindowProcess(int exitCode)
{
    const std::wstring exitSwitch = testwin::kExitCodeSwitch + std::to_wstring(exitCode);
    process_ = Process::Start(BuildCommandLine({TestWindowProgram(), exitSwitch}));
    if (process_) {
        main_ = WaitForWindow({testwin::kClassName, testwin::kTitle, process_->Id()},
                              kStartTimeoutMs);
    }
}

TestWindowProcess::~TestWindowProcess()
{
    if (process_ && process_->IsRunning()) {
        process_->Terminate();
    }
}

std::wstring TestWindowProcess::Windows() const
{
    return process_ ? FormatWindowList(ListWindows(process_->Id())) : L"(not started)";
}

HWND TestWindowProcess::WaitForMessageBox() const
{
    return WaitForWindow({kDialogClass, testwin::kMessageCaption, process_->Id()},
                         kStepTimeoutMs);
}

}  // namespace qx::auto_::test
