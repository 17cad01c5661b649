// The single-document template: new, open and save flows on temporary files, the re-use of the
// one document, the question before a modified document is replaced, and closing the frame.
#include <gtest/gtest.h>

#include "platform/classlib/Archive.h"
#include "tests/classlib/windows/WindowsTestSupport.h"

namespace {

constexpr UINT kResource = 200;   // "Test Frame\nReport\n..." with the extension .rpt

struct DocLog
{
    int newDocuments = 0;
    int deletedContents = 0;
    int serialized = 0;
} g_log;

class TextDoc : public CDocument
{
    DECLARE_DYNCREATE(TextDoc)
public:
    CString text;

    BOOL OnNewDocument() override
    {
        ++g_log.newDocuments;
        return CDocument::OnNewDocument();
    }
    void DeleteContents() override
    {
        ++g_log.deletedContents;
        text.Empty();
    }
    void Serialize(CArchive& ar) override
    {
        ++g_log.serialized;
        if (ar.IsStoring())
            ar << text;
        else
            ar >> text;
    }
};
IMPLEMENT_DYNCREATE(TextDoc, CDocument)

class TextView : public CView
{
    DECLARE_DYNCREATE(TextView)
public:
    int initialUpdates = 0;
    void OnInitialUpdate() override
    {
        ++initialUpdates;
        CView::OnInitialUpdate();
    }
};
IMPLEMENT_DYNCREATE(TextView, CView)

class DocTemplate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_log = {};
        app.m_nCmdShow = SW_HIDE;
        app.AddDocTemplate(new CSingleDocTemplate(kResource, RUNTIME_CLASS(TextDoc), RUNTIME_CLASS(CFrameWnd),
                                                  RUNTIME_CLASS(TextView)));
    }
    void TearDown() override
    {
        if (app.m_pMainWnd && app.m_pMainWnd->m_hWnd)
            app.m_pMainWnd->DestroyWindow();
        qx::test::PumpPending();
    }

    TextDoc* Current()
    {
        auto* frame = static_cast<CFrameWnd*>(app.m_pMainWnd);
        return frame ? static_cast<TextDoc*>(frame->GetActiveDocument()) : nullptr;
    }

    // Writes a document with this text to path through the template's own save.
    void SaveText(const std::wstring& path, const wchar_t* text)
    {
        Current()->text = text;
        Current()->SetModifiedFlag();
        ASSERT_TRUE(Current()->DoSave(path.c_str()));
    }

    qx::test::TestApp app;
    qx::test::TempFolder folder;
};

TEST_F(DocTemplate, NewDocumentMakesTheFrameAndTheMainWindow)
{
    app.OnFileNew();
    ASSERT_NE(app.m_pMainWnd, nullptr);
    TextDoc* doc = Current();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_log.newDocuments, 1);
    EXPECT_STREQ(doc->GetTitle(), L"Report") << "the document name of the template";
    CString title;
    app.m_pMainWnd->GetWindowText(title);
    EXPECT_STREQ(title, L"Report - Test Frame");
    EXPECT_NE(app.m_pMainWnd->GetMenu(), nullptr) << "menu of resource 200";
    auto* view = static_cast<TextView*>(static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->initialUpdates, 1);
}

TEST_F(DocTemplate, SaveThenOpenReusesTheOneDocument)
{
    app.OnFileNew();
    TextDoc* doc = Current();
    const std::wstring path = folder.Path(L"first.rpt");
    SaveText(path, L"hello");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_STREQ(doc->GetPathName(), path.c_str());
    EXPECT_STREQ(doc->GetTitle(), L"first.rpt");

    app.OnFileNew();   // not modified: no question
    EXPECT_EQ(Current(), doc) << "the single document is re-used";
    EXPECT_TRUE(doc->text.IsEmpty());
    EXPECT_TRUE(doc->GetPathName().IsEmpty());

    g_log = {};
    EXPECT_EQ(app.OpenDocumentFile(path.c_str()), doc);
    EXPECT_STREQ(doc->text, L"hello");
    EXPECT_EQ(g_log.deletedContents, 1) << "emptied before it is read";
    EXPECT_EQ(g_log.serialized, 1);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocTemplate, EmptyFileOpensWithoutReading)
{
    app.OnFileNew();
    const std::wstring path = folder.Path(L"empty.rpt");
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ::CloseHandle(file);
    g_log = {};
    EXPECT_NE(app.OpenDocumentFile(path.c_str()), nullptr);
    EXPECT_EQ(g_log.serialized, 0);
}

TEST_F(DocTemplate, ModifiedDocumentAsksBeforeItIsReplaced)
{
    app.OnFileNew();
    TextDoc* doc = Current();
    const std::wstring path = folder.Path(L"kept.rpt");
    SaveText(path, L"saved");
    doc->text = L"changed";
    doc->SetModifiedFlag();

    qx::prompt::ScriptedResponder responder;
    responder.Then(IDCANCEL).Then(IDYES);
    app.OnFileNew();   // Cancel: nothing is replaced
    EXPECT_STREQ(doc->text, L"changed");
    EXPECT_TRUE(doc->IsModified());

    app.OnFileNew();   // Yes: saved to its file, then replaced
    EXPECT_TRUE(doc->text.IsEmpty());
    ASSERT_EQ(responder.Asked().size(), 2u);
    EXPECT_EQ(responder.Asked()[0].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    EXPECT_NE(responder.Asked()[0].text.find(path), std::wstring::npos) << "the question names the file";

    app.OpenDocumentFile(path.c_str());
    EXPECT_STREQ(doc->text, L"changed") << "Yes saved the changes";
    EXPECT_EQ(responder.Unexpected(), 0u);
}

TEST_F(DocTemplate, NewDocumentWithoutPathAsksForTheNameWhenSaved)
{
    app.OnFileNew();
    TextDoc* doc = Current();
    doc->text = L"unnamed";
    doc->SetModifiedFlag();
    const std::wstring path = folder.Path(L"chosen.rpt");

    qx::prompt::ScriptedResponder responder;
    responder.Then(IDOK, path);
    EXPECT_TRUE(doc->DoFileSave());
    ASSERT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(responder.Asked()[0].kind, qx::prompt::Kind::SaveFile);
    EXPECT_STREQ(doc->GetPathName(), path.c_str());
    EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DocTemplate, FileOpenCommandOpensTheChosenFile)
{
    app.OnFileNew();
    const std::wstring path = folder.Path(L"picked.rpt");
    SaveText(path, L"picked");
    app.OnFileNew();

    qx::prompt::ScriptedResponder responder;
    responder.Then(IDOK, path);
    app.OnFileOpen();
    const auto asked = responder.Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, qx::prompt::Kind::OpenFile);
    EXPECT_STREQ(Current()->text, L"picked");
}

TEST_F(DocTemplate, FailedOpenReportsAndKeepsTheDocument)
{
    app.OnFileNew();
    TextDoc* doc = Current();
    doc->text = L"kept";

    qx::prompt::ScriptedResponder responder;
    responder.Then(IDOK);
    EXPECT_EQ(app.OpenDocumentFile(folder.Path(L"missing.rpt").c_str()), nullptr);
    EXPECT_EQ(responder.Asked().size(), 1u) << "the failure is reported";
    EXPECT_EQ(Current(), doc);
    EXPECT_STREQ(doc->text, L"kept");
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DocTemplate, ClosingTheFrameClosesTheDocumentAfterAsking)
{
    app.OnFileNew();
    Current()->SetModifiedFlag();
    qx::prompt::ScriptedResponder responder;
    responder.Then(IDCANCEL).Then(IDNO);
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    ASSERT_NE(app.m_pMainWnd, nullptr) << "Cancel keeps the window open";
    EXPECT_TRUE(Current()->IsModified());
    app.m_pMainWnd->SendMessage(WM_CLOSE);
    EXPECT_EQ(responder.Asked().size(), 2u);
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the frame is gone with its document";
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
}

} // namespace
