#include "platform/classlib/DocManager.h"

#include "platform/classlib/CommandIds.h"
#include "platform/classlib/DocTemplate.h"
#include "platform/classlib/Document.h"
#include "platform/classlib/FileDialog.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/View.h"
#include "platform/classlib/WinApp.h"

CDocManager::~CDocManager()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos)
        delete static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    m_templateList.RemoveAll();
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate)
{
    pTemplate->LoadTemplate();
    m_templateList.AddTail(pTemplate);
}

namespace {

// "Name (*.ext)|*.ext|" for a template that names a filter.
void AppendFilter(CString& filter, CDocTemplate* pTemplate, CString* defaultExt)
{
    CString name;
    CString ext;
    if (!pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
        !pTemplate->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty())
        return;
    if (defaultExt && defaultExt->IsEmpty())
        *defaultExt = ext.Mid(1);   // without the dot
    CString patterns;
    int start = 0;
    while (start < ext.GetLength()) {
        int end = ext.Find(L';', start);
        CString one = end < 0 ? ext.Mid(start) : ext.Mid(start, end - start);
        if (!patterns.IsEmpty())
            patterns += L";";
        patterns += L"*";
        patterns += one;
        if (end < 0)
            break;
        start = end + 1;
    }
    filter += name;
    filter += L"|";
    filter += patterns;
    filter += L"|";
}

} // namespace

BOOL CDocManager::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate)
{
    CString filter;
    CString defaultExt;
    if (pTemplate) {
        AppendFilter(filter, pTemplate, &defaultExt);
    } else {
        POSITION pos = m_templateList.GetHeadPosition();
        while (pos)
            AppendFilter(filter, static_cast<CDocTemplate*>(m_templateList.GetNext(pos)), &defaultExt);
    }
    CString all;
    if (!all.LoadString(AFX_IDS_ALLFILTER) || all.IsEmpty())
        all = L"All Files (*.*)";
    filter += all;
    filter += L"|*.*||";

    CFileDialog dialog(bOpenFileDialog, defaultExt.IsEmpty() ? nullptr : static_cast<LPCWSTR>(defaultExt),
                       fileName.IsEmpty() ? nullptr : static_cast<LPCWSTR>(fileName),
                       lFlags | OFN_ENABLESIZING | (bOpenFileDialog ? 0 : OFN_OVERWRITEPROMPT), filter,
                       AfxGetMainWnd());
    CString title;
    if (title.LoadString(nIDSTitle) && !title.IsEmpty())
        dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    fileName = dialog.GetPathName();
    return TRUE;
}

CDocument* CDocManager::OpenDocumentFile(LPCWSTR lpszFileName, BOOL bAddToMRU)
{
    if (!lpszFileName || !*lpszFileName)
        return nullptr;
    wchar_t full[MAX_PATH * 2] = {};
    DWORD length = ::GetFullPathNameW(lpszFileName, MAX_PATH * 2, full, nullptr);
    if (length == 0 || length >= MAX_PATH * 2)
        ::lstrcpynW(full, lpszFileName, MAX_PATH * 2);

    CDocTemplate* best = nullptr;
    CDocTemplate::Confidence bestMatch = CDocTemplate::noAttempt;
    CDocument* alreadyOpen = nullptr;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        auto* docTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        CDocument* match = nullptr;
        CDocTemplate::Confidence confidence = docTemplate->MatchDocType(full, match);
        if (confidence > bestMatch) {
            bestMatch = confidence;
            best = docTemplate;
        }
        if (confidence == CDocTemplate::yesAlreadyOpen) {
            alreadyOpen = match;
            break;
        }
    }
    if (alreadyOpen) {
        POSITION viewPos = alreadyOpen->GetFirstViewPosition();
        if (viewPos) {
            if (CFrameWnd* frame = alreadyOpen->GetNextView(viewPos)->GetParentFrame())
                frame->ActivateFrame();
        }
        return alreadyOpen;
    }
    if (!best) {
        AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
        return nullptr;
    }
    return best->OpenDocumentFile(full, bAddToMRU, TRUE);
}

BOOL CDocManager::SaveAllModified()
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        if (!static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession)
{
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos)
        static_cast<CDocTemplate*>(m_templateList.GetNext(pos))->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount()
{
    int count = 0;
    POSITION pos = m_templateList.GetHeadPosition();
    while (pos) {
        auto* docTemplate = static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
        POSITION docPos = docTemplate->GetFirstDocPosition();
        while (docPos) {
            docTemplate->GetNextDoc(docPos);
            ++count;
        }
    }
    return count;
}

void CDocManager::OnFileNew()
{
    if (m_templateList.IsEmpty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return;
    }
    // The console has one template: the first one makes the document.
    static_cast<CDocTemplate*>(m_templateList.GetHead())->OpenDocumentFile(nullptr);
}

void CDocManager::OnFileOpen()
{
    CString name;
    if (!DoPromptFileName(name, AFX_IDS_OPENFILE, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        return;
    if (CWinApp* app = AfxGetApp())
        app->OpenDocumentFile(name);
}
