#include "app/frame/UserDialogs.h"

#include "app/frame/UserManagerDialog.h"

namespace {

// The core library's user manager unless another runner was put in its place.
UserManagerRunner& ManagerRunner()
{
    static UserManagerRunner runner = RunCoreUserManager;
    return runner;
}

CopyUserRunner& CopyRunner()
{
    static CopyUserRunner runner;
    return runner;
}

} // namespace

void SetUserManagerRunner(UserManagerRunner runner)
{
    ManagerRunner() = runner ? std::move(runner) : UserManagerRunner(RunCoreUserManager);
}

const UserManagerRunner& GetUserManagerRunner()
{
    return ManagerRunner();
}

void SetCopyUserRunner(CopyUserRunner runner)
{
    CopyRunner() = std::move(runner);
}

const CopyUserRunner& GetCopyUserRunner()
{
    return CopyRunner();
}
