#include "app/frame/UserDialogs.h"

namespace {

UserManagerRunner& ManagerRunner()
{
    static UserManagerRunner runner;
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
    ManagerRunner() = std::move(runner);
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
