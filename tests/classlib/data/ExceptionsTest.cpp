#include <gtest/gtest.h>

#include "platform/classlib/Exceptions.h"
#include "platform/prompt/Prompt.h"

#include <string>

namespace {

std::wstring MessageOf(const CException& e, UINT size = 512)
{
    std::wstring buffer(size, L'#');
    e.GetErrorMessage(buffer.data(), size);
    return buffer.c_str();
}

TEST(Exceptions, ThrownAsPointersAndCaughtAsTheBase)
{
    int cause = -1;
    CString name;
    try {
        AfxThrowArchiveException(CArchiveException::badIndex, L"C:\\x.QXA");
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_FALSE(e->IsKindOf(RUNTIME_CLASS(CFileException)));
        auto* archive = static_cast<CArchiveException*>(e);
        cause = archive->m_cause;
        name = archive->m_strFileName;
        e->Delete();
    }
    EXPECT_EQ(cause, 5);
    EXPECT_STREQ(name, L"C:\\x.QXA");
}

TEST(Exceptions, MessagesNameTheFileAndFitTheBuffer)
{
    EXPECT_EQ(MessageOf(CArchiveException(CArchiveException::endOfFile, L"Quorvex.QXA")),
              L"An unexpected end of file was met while reading Quorvex.QXA.");
    EXPECT_EQ(MessageOf(CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"C:\\a.QX")),
              L"C:\\a.QX was not found.");
    EXPECT_NE(MessageOf(CFileException(CFileException::accessDenied)).find(L"an unnamed file"), std::wstring::npos);
    EXPECT_EQ(MessageOf(CArchiveException(CArchiveException::badIndex, L"Quorvex.QXA"), 8), L"Quorvex");
    EXPECT_EQ(MessageOf(CArchiveException(99)), MessageOf(CArchiveException(CArchiveException::genericException)));

    wchar_t buffer[8] = L"x";
    EXPECT_FALSE(CUserException().GetErrorMessage(buffer, 8));   // no text of its own
    EXPECT_STREQ(buffer, L"");
}

TEST(Exceptions, ReportErrorAsksThroughThePromptLayer)
{
    qx::prompt::ScriptedResponder script;
    script.Then(IDOK).Then(IDRETRY);
    CArchiveException archive(CArchiveException::badClass, L"old.QXA");
    EXPECT_EQ(archive.ReportError(), IDOK);
    EXPECT_EQ(CUserException().ReportError(MB_RETRYCANCEL | MB_ICONSTOP), IDRETRY);

    auto asked = script.Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].kind, qx::prompt::Kind::MessageBox);
    EXPECT_EQ(asked[0].text, L"old.QXA holds an object of an unexpected class.");
    EXPECT_EQ(asked[0].style, static_cast<UINT>(MB_OK));
    EXPECT_EQ(asked[1].text, L"An unknown error has occurred.");
    EXPECT_EQ(asked[1].style, static_cast<UINT>(MB_RETRYCANCEL | MB_ICONSTOP));
}

TEST(Exceptions, WindowsErrorsMapToFileCauses)
{
    struct Case { DWORD osError; int cause; };
    const Case cases[] = {
        {NO_ERROR, CFileException::none},
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
        {ERROR_CANNOT_MAKE, CFileException::directoryFull},
        {ERROR_NEGATIVE_SEEK, CFileException::badSeek},
        {ERROR_CRC, CFileException::hardIO},
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {ERROR_NOT_ENOUGH_MEMORY, CFileException::genericException},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileException::OsErrorToException(static_cast<LONG>(c.osError)), c.cause) << c.osError;
}

} // namespace
