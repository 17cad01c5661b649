// A real parent window for the HTML item list's window tests. It records what the list tells it:
// each WM_NOTIFY as (WM_NOTIFY, code, row index or -1), each WM_COMMAND as it came, and the item
// data of every row the list reports as deleted.
#pragma once
#include <windows.h>

#include <memory>
#include <vector>

#include "kit/htmllist/HTMLListCtrl.h"
#include "platform/classlib/Wnd.h"
#include "tests/common/MessageSequence.h"

namespace qx::test {

class HtmlListParent
{
public:
    HtmlListParent();
    ~HtmlListParent();
    HtmlListParent(const HtmlListParent&) = delete;
    HtmlListParent& operator=(const HtmlListParent&) = delete;

    HWND hwnd() const { return hwnd_; }
    CWnd* wnd() { return &wnd_; }

    CHTMLListCtrl* list = nullptr;    // the list under test, when the test wants its state seen
    MessageSequence sequence;
    std::vector<void*> deletedData;   // item data of the rows reported by notification 8, in order
    int countSeenOnDelete = -1;       // the list's row count while it reported the last deletion
    int selectionSeenOnCheck = -2;    // the list's selection while it reported the last check change

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
    CWnd wnd_;
};

// Rows of an expected sequence.
inline MsgRow Note(UINT code, int row) { return {WM_NOTIFY, wparam | lparam, code, row}; }
inline MsgRow Command(UINT id) { return {WM_COMMAND, lowWord, id}; }

// Dispatches what is waiting in the thread's queue (posted commands).
void PumpWaiting();

// A point of the list's client area over the link with this command; (-1, -1) when none.
POINT FindLinkPoint(const CHTMLListCtrl& list, UINT command);

// Mouse and keys as the system would deliver them, sent straight to the list.
void SendClick(CHTMLListCtrl& list, POINT point, bool right = false);
void SendHover(CHTMLListCtrl& list, POINT point);   // a hit test at a client point
void SendKey(CHTMLListCtrl& list, UINT key);

} // namespace qx::test
