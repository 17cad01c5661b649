// Message sequences for window tests: a recorder collects the messages a window (or its parent)
// sees, and a test compares them with a table of rows. A row names the message and which of its
// fields matter; optional rows may be missing (Wine and Windows differ there). On a mismatch the
// failure shows the context, both sequences side by side and where they part.
//
//     qx::test::MessageSequence seq;            // shared by the recording windows of a test
//     ... create ... seq.Flush(); ... act ...
//     EXPECT_SEQUENCE(seq, {{WM_NCCREATE}, {WM_CREATE}, {WM_SIZE, qx::test::optional}}, "creation");
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace qx::test {

// Which fields of a row are compared, and how the row may be matched.
enum MsgFlags : unsigned {
    anyParams = 0,
    wparam = 1,     // wParam must equal the row's
    lparam = 2,     // lParam must equal the row's
    optional = 4,   // the row may be missing
    lowWord = 8,    // only LOWORD(wParam) is compared (a command or control id)
};

struct MsgRow
{
    UINT message = 0;
    unsigned flags = anyParams;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT source = 0;   // who recorded it (0 for the default recorder); compared when not 0
};

class MessageSequence
{
public:
    MessageSequence();

    // Records one message; messages in the ignore set (painting, hit tests, cursor, timers and
    // other noise by default) are left out.
    void Add(UINT message, WPARAM wParam, LPARAM lParam, UINT source = 0);
    void Flush();
    std::vector<MsgRow> Recorded() const;

    void Ignore(UINT message) { m_ignored.insert(message); }
    void Record(UINT message) { m_ignored.erase(message); }

    ::testing::AssertionResult Matches(const std::vector<MsgRow>& expected, const char* context) const;

private:
    mutable std::mutex m_mutex;
    std::vector<MsgRow> m_recorded;
    std::set<UINT> m_ignored;
};

// A readable name of a message, for failure output.
std::string MessageName(UINT message);

} // namespace qx::test

#define EXPECT_SEQUENCE(sequence, ...) EXPECT_TRUE((sequence).Matches(__VA_ARGS__)) << "at " << __FILE__ << ":" << __LINE__
#define ASSERT_SEQUENCE(sequence, ...) ASSERT_TRUE((sequence).Matches(__VA_ARGS__)) << "at " << __FILE__ << ":" << __LINE__
