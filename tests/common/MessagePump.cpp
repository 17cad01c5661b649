#include "tests/common/MessagePump.h"

namespace qx::test {

void PumpMessages() { PumpMessagesNoting(0, NotedCommand::Run); }

bool PumpMessagesNoting(UINT command, NotedCommand what) {
    bool noted = false;
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (command != 0 && msg.message == WM_COMMAND && LOWORD(msg.wParam) == command) {
            noted = true;
            if (what == NotedCommand::Held)
                continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return noted;
}

} // namespace qx::test
