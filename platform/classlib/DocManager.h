// CDocManager: the application's document templates and the file commands over them.
#pragma once
#include <windows.h>

#include "platform/classlib/Collections.h"
#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

class CDocTemplate;
class CDocument;

class CDocManager : public CObject
{
public:
    CDocManager() = default;
    ~CDocManager() override;   // deletes the templates

    virtual void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const { return m_templateList.GetHeadPosition(); }
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const
    {
        return static_cast<CDocTemplate*>(m_templateList.GetNext(pos));
    }
    int GetDocTemplateCount() const { return static_cast<int>(m_templateList.GetCount()); }

    // The file dialog (through the prompt layer) with the templates' filters; TRUE and the
    // chosen path in fileName when a file was chosen.
    virtual BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                                  CDocTemplate* pTemplate);
    // An open document of that path is only brought forward; otherwise the best template opens it.
    virtual CDocument* OpenDocumentFile(LPCWSTR lpszFileName, BOOL bAddToMRU = TRUE);
    virtual BOOL SaveAllModified();
    virtual void CloseAllDocuments(BOOL bEndSession);
    virtual int GetOpenDocumentCount();

    virtual void OnFileNew();
    virtual void OnFileOpen();

protected:
    CPtrList m_templateList;
};
