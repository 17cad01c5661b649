// Pieces the window-half tests share: an application object per test, a window that records
// its messages, a pump for the queue and temporary files.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "platform/classlib/Ui.h"
#include "platform/prompt/Prompt.h"
#include "tests/common/MessageSequence.h"

namespace qx::test {

// Every test runs with an application object (AfxGetApp) of its own.
class TestApp : public CWinApp
{
public:
    TestApp() : CWinApp(L"ClassLibWindowsTests") {}
};

// Dispatches what is queued for this thread, through the thread's PreTranslateMessage.
void PumpPending();

// A window that records every message it gets before handling it.
class RecordingWnd : public CWnd
{
public:
    explicit RecordingWnd(MessageSequence& sequence, UINT source = 0) : m_sequence(sequence), m_source(source) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_sequence.Add(message, wParam, lParam, m_source);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    MessageSequence& m_sequence;
    UINT m_source;
};

// A path in a fresh folder under the temporary folder; the folder is removed with the object.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    std::wstring Path(const wchar_t* name) const { return m_folder + L"\\" + name; }

private:
    std::wstring m_folder;
};

} // namespace qx::test
