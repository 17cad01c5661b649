// Dispatches what is queued for this thread, until nothing is left: the one pump of the tests
// that make windows in-process.
#pragma once

#include <windows.h>

namespace qx::test {

void PumpMessages();

// What the pump does with the command it is told to note.
enum class NotedCommand { Run, Held };
// The same, noting a WM_COMMAND of `command`: true when one was queued. A held one is taken off
// the queue without being run (nothing it would start runs in the test).
bool PumpMessagesNoting(UINT command, NotedCommand what);

} // namespace qx::test
