// CAdminDoc: the one document of the console. It owns no configuration of its own: it moves
// the configuration between the views, the main frame and the application on one side and the
// protection file on the other, decides the file names and the order of the sections, offers
// the restore when the protection file cannot be read, and runs Apply, Import, Export and
// Refresh all. Every successful write posts command 34102, which compiles the protection image.
//
// Where the parts live: AdminDoc.cpp (document overrides, saving and closing),
// AdminDocFile.cpp (reading and writing the file, the sections), AdminDocCommands.cpp (the
// commands and update handlers), AdminDocImport.cpp (the import, which never leaves half a file
// behind).
#pragma once
#include <windows.h>

#include <string>

#include "platform/classlib/Document.h"

class CArchive;
class CCmdUI;
class QXTree;

class CAdminDoc : public CDocument
{
    DECLARE_DYNCREATE(CAdminDoc)
public:
    CAdminDoc();
    ~CAdminDoc() override;

    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCWSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCWSTR lpszPathName) override;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;
    BOOL SaveModified() override;
    BOOL DoFileSave() override;

    // Reads a protection file into the console; TRUE when the file and all its sections loaded.
    BOOL ReadFile(const wchar_t* path);
    // Every section as a new configuration has it: users, folder tree, filters, trusted lists,
    // and options.
    void ResetConfiguration();
    // Writes the configuration to path and posts command 34102 (unless savingToCompile); TRUE when
    // the file was written.
    BOOL WriteFile(const wchar_t* path);
    BOOL LoadSections(QXTree* tree);
    // Every section into tree; for a tree that is only written to a file (forFile), the folder
    // items are made while it is written.
    BOOL SaveSections(QXTree* tree, bool forFile = false);

    // Start over: the protection file in use, its "-prev" copy and the legacy archive go.
    void DeleteProtectionFiles();

    // Set by the discard-changes command: the next SaveModified saves nothing.
    int skipNextSave = 0;
    // Set while the compile command saves what it is about to compile: a save then posts no
    // compile of its own, which would write the image a second time.
    bool savingToCompile = false;

protected:
    afx_msg void OnApply();
    afx_msg void OnImport();
    afx_msg void OnExport();
    afx_msg void OnRefreshAll();
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateModifiedMark(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGpoName(CCmdUI* pCmdUI);
    afx_msg void OnUpdateUserName(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Reads a protection file's configuration in place of the console's. When the file does not
    // load whole, the console's configuration is put back as it was and the result is FALSE.
    BOOL ImportFile(const wchar_t* path);
    // The picker of a configuration file to open (mode 0) or save (mode 1) into path (260
    // characters), offering offeredName, when given, in the folder it opens in. FALSE when
    // cancelled.
    BOOL BrowseConfigurationFile(int mode, wchar_t* path, const wchar_t* offeredName, const wchar_t* title);
    // Puts back a configuration the console wrote itself (SaveSections): every folder in it is
    // kept as it stands, so nothing is asked.
    BOOL RestoreSections(QXTree* tree);
    // Writes the configuration to path without posting anything.
    BOOL WriteTreeFile(const wchar_t* path);
    // The document's path, or the default protection file when it has none.
    std::wstring PathOrDefault();
    // Tells the user that the file could not be written, and why.
    static void ReportSaveFailure(const wchar_t* path, DWORD error);

    // Set when a legacy archive read through Serialize put its configuration in place: an empty
    // archive is not read at all and brings nothing.
    bool legacyPlaced_ = false;

    // Set while the frame's close asks its questions: a second close that arrives meanwhile
    // (another WM_CLOSE in the question's message loop) is refused instead of asking again.
    bool closing_ = false;

    // Where the last import or export of this run chose its file: the next one opens there.
    std::wstring lastConfigurationFolder_;
};

// The one document; set while it exists.
extern CAdminDoc* g_pDocument;
