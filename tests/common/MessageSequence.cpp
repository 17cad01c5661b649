#include "tests/common/MessageSequence.h"

#include <commctrl.h>

#include <cstdio>
#include <sstream>

namespace qx::test {

MessageSequence::MessageSequence()
    : m_ignored{WM_PAINT,      WM_NCPAINT,   WM_ERASEBKGND, WM_NCHITTEST,  WM_SETCURSOR,  WM_MOUSEMOVE,
                WM_NCMOUSEMOVE, WM_TIMER,    0x0118,        WM_GETICON,    WM_GETTEXT,    WM_GETTEXTLENGTH,
                WM_GETOBJECT,  WM_ENTERIDLE, WM_DEVICECHANGE, WM_IME_SETCONTEXT, WM_IME_NOTIFY, WM_SYNCPAINT,
                WM_CTLCOLORBTN, WM_CTLCOLORSTATIC, WM_CTLCOLOREDIT, WM_CTLCOLORDLG, WM_PRINTCLIENT,
                0x0093 /* WM_UAHINITMENU */, 0x031F /* WM_DWMNCRENDERINGCHANGED */}
{
}

void MessageSequence::Add(UINT message, WPARAM wParam, LPARAM lParam, UINT source)
{
    std::lock_guard lock(m_mutex);
    if (m_ignored.count(message))
        return;
    m_recorded.push_back(MsgRow{message, anyParams, wParam, lParam, source});
}

void MessageSequence::Flush()
{
    std::lock_guard lock(m_mutex);
    m_recorded.clear();
}

std::vector<MsgRow> MessageSequence::Recorded() const
{
    std::lock_guard lock(m_mutex);
    return m_recorded;
}

namespace {

bool RowMatches(const MsgRow& want, const MsgRow& got)
{
    if (want.message != got.message)
        return false;
    if (want.source && want.source != got.source)
        return false;
    if ((want.flags & lowWord) && LOWORD(want.wParam) != LOWORD(got.wParam))
        return false;
    if ((want.flags & wparam) && want.wParam != got.wParam)
        return false;
    if ((want.flags & lparam) && want.lParam != got.lParam)
        return false;
    return true;
}

std::string Describe(const MsgRow& row, bool expected)
{
    std::ostringstream out;
    out << MessageName(row.message);
    if (row.source)
        out << " @" << row.source;
    if (!expected || (row.flags & (wparam | lowWord)))
        out << " w=0x" << std::hex << static_cast<unsigned long long>(row.wParam);
    if (!expected || (row.flags & lparam))
        out << " l=0x" << std::hex << static_cast<long long>(row.lParam);
    if (expected && (row.flags & optional))
        out << " (optional)";
    return out.str();
}

} // namespace

::testing::AssertionResult MessageSequence::Matches(const std::vector<MsgRow>& expected, const char* context) const
{
    const std::vector<MsgRow> got = Recorded();
    size_t e = 0;
    size_t g = 0;
    std::string problem;
    while (e < expected.size()) {
        if (g < got.size() && RowMatches(expected[e], got[g])) {
            ++e;
            ++g;
        } else if (expected[e].flags & optional) {
            ++e;
        } else {
            problem = g < got.size() ? "row " + std::to_string(e) + " differs" : "row " + std::to_string(e) + " missing";
            break;
        }
    }
    if (problem.empty() && g < got.size())
        problem = "extra message at " + std::to_string(g);
    if (problem.empty())
        return ::testing::AssertionSuccess();

    std::ostringstream out;
    out << context << ": " << problem << "\n  expected:\n";
    for (size_t i = 0; i < expected.size(); ++i)
        out << (i == e ? "  > " : "    ") << Describe(expected[i], true) << "\n";
    out << "  recorded:\n";
    for (size_t i = 0; i < got.size(); ++i)
        out << (i == g ? "  > " : "    ") << Describe(got[i], false) << "\n";
    return ::testing::AssertionFailure() << out.str();
}

std::string MessageName(UINT message)
{
    struct Name { UINT message; const char* name; };
    static const Name names[] = {
        {WM_CREATE, "WM_CREATE"}, {WM_DESTROY, "WM_DESTROY"}, {WM_MOVE, "WM_MOVE"}, {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"}, {WM_SETTEXT, "WM_SETTEXT"}, {WM_CLOSE, "WM_CLOSE"},
        {WM_QUERYENDSESSION, "WM_QUERYENDSESSION"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"}, {WM_SETFONT, "WM_SETFONT"}, {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"}, {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_NOTIFY, "WM_NOTIFY"}, {WM_CONTEXTMENU, "WM_CONTEXTMENU"}, {WM_STYLECHANGING, "WM_STYLECHANGING"},
        {WM_STYLECHANGED, "WM_STYLECHANGED"}, {WM_NCCREATE, "WM_NCCREATE"}, {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"}, {WM_NCACTIVATE, "WM_NCACTIVATE"}, {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"}, {WM_CHAR, "WM_CHAR"}, {WM_COMMAND, "WM_COMMAND"}, {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_INITMENU, "WM_INITMENU"}, {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"}, {WM_MENUSELECT, "WM_MENUSELECT"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"}, {WM_DROPFILES, "WM_DROPFILES"}, {WM_USER, "WM_USER"},
        {0x0361, "WM_SIZEPARENT"}, {0x0362, "WM_SETMESSAGESTRING"}, {0x0363, "WM_IDLEUPDATECMDUI"},
        {0x0364, "WM_INITIALUPDATE"}, {0x0365, "WM_COMMANDHELP"}, {0x036A, "WM_KICKIDLE"},
    };
    for (const Name& n : names) {
        if (n.message == message)
            return n.name;
    }
    char text[24];
    std::snprintf(text, sizeof text, "msg 0x%04X", message);
    return text;
}

} // namespace qx::test
