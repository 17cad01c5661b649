// A protection file that cannot be read, whatever is wrong with it: the console starts, says that
// the file is kept aside under a name of its own, and starts with an empty configuration, which it
// saves in the file's place.
#include "tests/e2e/ConsoleSession.h"

#include <string>

namespace qx::e2e {
namespace {

constexpr wchar_t kStartPassword[] = L"e2e master";

std::string ResourceBytes(int id)
{
    HRSRC found = ::FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
    if (!loaded)
        return {};
    return std::string(static_cast<const char*>(::LockResource(loaded)), ::SizeofResource(nullptr, found));
}

// The configuration saved in the file's place after the start is read again.
bool WaitForReadableProtectionFile(const std::wstring& path, DWORD timeoutMs = 15000)
{
    const ULONGLONG deadline = ::GetTickCount64() + timeoutMs;
    while (ReadFileBytes(path).value_or("").find("<Quorvex") == std::string::npos) {
        if (::GetTickCount64() >= deadline)
            return false;
        ::Sleep(100);
    }
    return true;
}

class UnreadableProtectionFile : public ConsoleTest {
protected:
    void TearDown() override
    {
        ConsoleTest::TearDown();
        ::DeleteFileW(Damaged().c_str());
    }

    static std::wstring Config(const wchar_t* name) { return ConfigurationFolder() + L"\\" + name; }
    static std::wstring Damaged() { return Config(L"Quorvex-damaged.QX"); }
};

TEST_F(UnreadableProtectionFile, IsKeptAsideAndTheConsoleStartsEmpty)
{
    ASSERT_TRUE(console_.RunFirstTime(kStartPassword)) << console_.Windows();
    const std::string saved = ReadFileBytes(Config(L"Quorvex.QX")).value_or("");
    ASSERT_NE(saved.find("</Tree>"), std::string::npos);

    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"a file cut short", saved.substr(0, saved.size() / 2)},
        {"a namespace declaration that faulted the parser", ResourceBytes(960)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.content.empty());
        // Without a "-prev" copy there is nothing to offer to restore.
        ::DeleteFileW(Config(L"Quorvex-prev.QX").c_str());
        ::DeleteFileW(Damaged().c_str());
        ASSERT_TRUE(WriteFileBytes(Config(L"Quorvex.QX"), c.content));

        ASSERT_TRUE(console_.Start());
        ASSERT_TRUE(console_.AnswerPassword(kStartPassword)) << console_.Windows();
        const std::optional<std::wstring> said = console_.AnswerMessageBox(L"OK");
        ASSERT_TRUE(said.has_value()) << "no word on the unreadable file:\n" << auto_::ToUtf8(console_.Windows());
        EXPECT_NE(said->find(L"Quorvex-damaged.QX"), std::wstring::npos) << auto_::ToUtf8(*said);
        ASSERT_TRUE(console_.WaitForStartupEnd()) << console_.Windows();

        EXPECT_EQ(ReadFileBytes(Damaged()), c.content) << "the unreadable file is kept as it was";
        EXPECT_TRUE(WaitForReadableProtectionFile(Config(L"Quorvex.QX"))) << "the empty configuration took the file's place";
        EXPECT_EQ(console_.CloseAnswering(L"No"), 0u);
    }
}

}  // namespace
}  // namespace qx::e2e
