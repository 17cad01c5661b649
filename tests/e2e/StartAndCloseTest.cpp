// The console starts, shows its main window and ends cleanly when that window closes.
#include "tests/e2e/ConsoleSession.h"

namespace qx::e2e {
namespace {

using StartAndClose = ConsoleTest;

TEST_F(StartAndClose, MainWindowAppearsAndTheConsoleEndsWithZeroAfterClose)
{
    ASSERT_TRUE(console_.Start()) << "cannot start the console (error " << ::GetLastError()
                                  << ")";
    ASSERT_NE(console_.WaitForMainWindow(), nullptr)
        << "no main window of class QvexMainWnd32 appeared";

    EXPECT_EQ(console_.Close(), 0u) << "the console did not end with 0 after WM_CLOSE";
}

}  // namespace
}  // namespace qx::e2e
