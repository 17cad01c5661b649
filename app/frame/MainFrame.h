// CMainFrame: the console's one top-level window. It shows one of the six rule views at a
// time, holds the user list (in the user bar's combo box), the trusted-program and trusted-user
// lists, the key block of the password section and the flags that steer compiling and exit,
// and reads and writes the header, password, user-list and options sections.
//
// Where the parts live: MainFrame.cpp (construction, creation, message map),
// MainFrameViews.cpp (panes and view switching), MainFrameInput.cpp (keyboard, dropped files,
// menus and the window messages it handles itself, closing), MainFrameSections.cpp (the four
// sections), MainFrameUsers.cpp (the user list and its commands), MainFrameLevels.cpp (level
// changes on items, the level popups and command states), MainFrameCompile.cpp (the
// protection image and command 34102), CommandTexts.cpp (menu captions, status and tooltip
// texts from the language table), MainFrameFeatures.cpp (emergency recovery, stealth mode,
// deactivate and exit, language, This PC and GPO, fonts, home page, the restart),
// OwnLocations.cpp (the product's own locations).
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "app/bars/MainToolBar.h"
#include "app/frame/PaneViews.h"
#include "app/frame/UserListBar.h"
#include "kit/frame/CSMainFrame.h"
#include "kit/title/TitleBar.h"
#include "platform/classlib/Collections.h"
#include "platform/classlib/StatusBar.h"
#include "platform/core/KeyPassword.h"

class AttrItemData;
class CAdminDoc;
class CCmdUI;
class CComboBox;
class MyDriverCore;
class CSMenu;
class FolderItemData;
class IconMenu;
class CView;
class QXTree;
class UserListEntry;

class CMainFrame : public CSMainFrame
{
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;

    // A reader of the protection file that finds the tree malformed throws through here.
    static void CheckFormat(BOOL condition);

    // Sections of the protection file (MainFrameSections.cpp).
    BOOL ReadInfoSection(QXTree* tree);
    void WriteInfoSection(QXTree* tree);
    BOOL ReadPasswordSection(QXTree* tree);
    void WritePasswordSection(QXTree* tree);
    void ReadUserListSection(QXTree* tree);
    void WriteUserListSection(QXTree* tree);
    void ReadOptionsSection(QXTree* tree);
    void WriteOptionsSection(QXTree* tree);

    // Panes (MainFrameViews.cpp). The panes the document needs besides the folder tree; the
    // others are made by their first show (IsPaneMadeOnFirstShow).
    BOOL CreateOtherViews();
    void SwitchView(int index);
    void CycleView(BOOL forward);
    void ShowViewMenus(BOOL showFilter, BOOL showTrusted);
    CView* GetPane(int index) const;
    void ReloadAccelTable(UINT id);
    void SetLabelEditAccel(BOOL editing);

    // The user list (MainFrameUsers.cpp).
    CComboBox* GetUserCombo() const;
    void ResetUserList();
    void ResetUserAndTrustedLists();
    int GetUserCount() const;
    UserListEntry* FindUser(WORD id) const;
    BOOL GetUserDisplayName(WORD id, wchar_t* buffer, int size) const;
    CString GetCurrentUserName() const;
    BOOL IsTrustedUser(const wchar_t* name) const;
    void UpdateTrustedUserMark();
    void SelectUser(WORD id);
    // Deletes every entry and empties the combo box.
    void DeleteAllUsers();

    // Level changes (MainFrameLevels.cpp). kind: 0 access, 1 visibility. The tree item is null
    // for a filter row.
    BYTE ClampLevel(WORD user, AttrItemData* item, int kind, BYTE level, int toggle) const;
    BOOL CanChangeLevel(HTREEITEM item, WORD user, AttrItemData* record, int kind, BYTE level, int toggle);
    BOOL ChangeLevel(HTREEITEM item, WORD user, AttrItemData* record, int kind, BYTE level, int toggle);
    // The default entry of a folder locked with a password: no access, empty. No check is made.
    BOOL SetLockedLevels(AttrItemData* record);
    void GetLevelCommandState(AttrItemData* record, int kind, BYTE level, BOOL* checked, BOOL* enabled) const;
    void UpdateLevelCommand(CCmdUI* cmdUI, AttrItemData* record, int kind, BYTE level) const;
    // Fills an empty popup with the current user's levels of that kind on the item.
    BOOL BuildLevelMenu(AttrItemData* record, IconMenu* menu, int kind) const;
    void GetLevelMenuCaption(int kind, wchar_t* buffer, int size) const;
    // The item the frame's commands act on (the computer is none); its tree item to out.
    FolderItemData* GetSelectedItemData(HTREEITEM* out);
    FolderItemData* GetSelectedRestrictable(HTREEITEM* out);

    // Input and closing (MainFrameInput.cpp).
    void HandleDroppedFiles(HDROP drop);
    BOOL PrepareExit();
    // A close with Ctrl, Alt and Shift held becomes deactivate-and-exit.
    void ReadDeactivateKeys();
    void ResetOnClose();

    // Menu, status and tooltip texts (CommandTexts.cpp).
    void LocalizeMenu(HMENU menu);
    void RemoveRateItem();
    // The command's status and tooltip text from the frame's table; null when it has none.
    const wchar_t* CommandStatusText(UINT id) const;

    // The protection image (MainFrameCompile.cpp). Builds the image from the whole
    // configuration; with inMemory (Group Policy mode) hands it back there, else writes it as
    // "QX" into the core library's working folder. TRUE only when the image was built and
    // handed back or put in place; a refusal or a failed write has told the user why, and the
    // image in place stays as it was. Nothing is built while skipCompile is set or no protection
    // file is recorded.
    BOOL CompileProtectionImage(std::vector<BYTE>* inMemory = nullptr);
    // One user's blob (the default entry's with the trusted sections and, when asked, the
    // folders with a password for any network user). FALSE, with the reason, when refused.
    BOOL BuildUserBlob(const MyDriverCore& driver, WORD user, std::vector<WORD>* blob,
                       std::vector<std::wstring>* networkPasswordPaths, std::wstring* error);

    // The active view repaints and the bars and pane are laid out again (after the settings).
    void RefreshLayout();

    // The product's own locations (OwnLocations.cpp) as a list of zero-terminated paths ended by
    // one more zero. Returns its length in characters, every zero included; with a buffer of
    // that many characters also writes it.
    DWORD GetOwnLocations(wchar_t* buffer);
    // Appends one location at *cursor (when there is a buffer) and adds its length to *total:
    // which is one of the fixed folders below or a shell folder's CSIDL; in a shell folder the
    // product's shortcut (isShortcut) or the product's folder, each only when it exists.
    enum OwnLocation : int { kOwnHomeFolder = -1, kOwnConfigFolder = -2, kOwnWorkingFolder = -3 };
    void AddOwnLocation(wchar_t** cursor, DWORD* total, int which, BOOL isShortcut);

    // The feature commands' helpers (MainFrameFeatures.cpp).
    // Ends this run and starts the console again, elevated and told that it restarts.
    void Restart();
    // The close that a restart or a deactivation asked for was refused (a question answered
    // Cancel, or the unload failed): the console goes on as it was before the command, and the
    // next close is an ordinary one.
    void CancelExitRequest();
    // Gives the interface font (none: the views' own) to the six views.
    void ApplyFontToViews();

    CAdminDoc* GetDocument() const;
    void SetDocModified(BOOL modified);
    BOOL IsGpoMode() const;
    void SetSkipCompile(BOOL skip) { skipCompile = skip; }
    CString GetGpoCaption() const;

    // Group Policy mode (MainFrameGpo.cpp).
    CString GetGpoName() const;
    void ReadGpoState();
    const wchar_t* GetGpoStateText() const;
    // Command 34102's writer in Group Policy mode; FALSE, after telling the administrator, when
    // the object could not be written.
    BOOL WriteImageToGpo();
    // The image compiled into memory for the policy object; false when nothing was compiled.
    bool CompileImageForGpo(BYTE** image, DWORD* size);
    int ChooseGpoState(POINT at) const;
    void UpdateGpoStateButton();
    // The main toolbar's window, which carries the state button; null without one.
    virtual HWND GetGpoStateToolBar() const;

    // The bars (MainFrameBars.cpp).
    BOOL CreateToolBars();
    void CreateViewBar();
    // Hides the main toolbar's buttons that the mode leaves out (Group Policy mode or not), each
    // time the toolbar's buttons are made again.
    void HideModeButtons();
    // The bars' show/hide items appended to the menu (made a popup when it is none yet).
    void AppendBarItems(CSMenu& menu) const;
    // The bars menu at a screen point; the frame's popup preparation waits meanwhile.
    void ShowBarsMenu(POINT at);
    // Tracks a bars popup on the frame and posts the chosen command to it.
    void TrackBarsPopup(CSMenu& menu, POINT at);

    int skipCompile = 0;
    int deactivateOnExit = 0;
    int fullUnload = 1;
    int currentView = kPaneFolders;
    int lastHitFlags = 0;
    WORD currentUser = 0;
    CStringList trustedPrograms;
    int trustedNotListed = 0;
    CStringList trustedUsers;
    KPWD keyBlock = {};
    int selectionValid = 0;             // while set, the selection below is given unchanged
    HTREEITEM selectedItem = nullptr;
    FolderItemData* selectedData = nullptr;
    wchar_t refreshPath[260] = {};
    CTitleBar titleBar;   // parts 138 (modified mark) and 139 (Group Policy caption)
    CStatusBar statusBar;
    CMainTB mainToolBar;
    CViewBar viewBar;
    CUserListBar userBar;
    int barsMenuUp = 0;
    int gpoState = 0;
    int menusLocalized = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnNcDestroy();
    afx_msg void OnIdleUpdateCmdUI();
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnEndSessionNote();
    afx_msg BOOL OnViewCommand(UINT nID);
    afx_msg void OnUpdateViewCommand(CCmdUI* pCmdUI);
    afx_msg void OnNextView();
    afx_msg void OnPrevView();
    afx_msg void OnToggleFocus();
    afx_msg void OnUpdateToggleFocus(CCmdUI* pCmdUI);
    afx_msg void OnHelpCommand();
    afx_msg void OnUserSelChange();
    afx_msg void OnUserMenu();
    afx_msg void OnEditUsers();
    afx_msg void OnRemoveAllRestrictions();
    afx_msg void OnCopyRestrictions();
    // Command 34102, after every write of the protection file: save, compile, apply.
    afx_msg void OnBuildAll();
    afx_msg void OnChangeGpoState();
    afx_msg void OnUpdateChangeGpoState(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGpoStateChoice(CCmdUI* pCmdUI);
    afx_msg BOOL OnUserBarCheck(UINT nID);
    afx_msg void OnEmergencyRecovery();
    afx_msg void OnStealthMode();
    afx_msg void OnUpdateStealthMode(CCmdUI* pCmdUI);
    afx_msg void OnDeactivateAndExit();
    afx_msg void OnLanguage();
    afx_msg void OnManageComputer();
    afx_msg void OnUpdateManageComputer(CCmdUI* pCmdUI);
    afx_msg void OnManageGpo();
    afx_msg void OnUpdateManageGpo(CCmdUI* pCmdUI);
    afx_msg void OnSystemFont();
    afx_msg void OnUpdateSystemFont(CCmdUI* pCmdUI);
    afx_msg void OnCustomFont();
    afx_msg void OnUpdateCustomFont(CCmdUI* pCmdUI);
    afx_msg void OnHomePage();
    // The commands on the selected folder or file (MainFrameProtect.cpp).
    afx_msg void OnProtectFolder();
    afx_msg void OnUpdateProtectFolder(CCmdUI* pCmdUI);
    afx_msg void OnRemovePasswords();
    afx_msg void OnUpdateRemovePasswords(CCmdUI* pCmdUI);
    afx_msg void OnUnrestrict();
    afx_msg void OnUpdateUnrestrict(CCmdUI* pCmdUI);
    afx_msg void OnTempPasswordForSelection(UINT id);
    afx_msg void OnTempPasswordGenerate();
    afx_msg void OnTempPasswordVerify();
    afx_msg void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    CView* CreatePane(int index);
    // The pane, made now when it was not yet; null when it cannot be made.
    CView* MakePane(int index);
    void WaitForMonitor();
    // The protection image: collected, with what it cannot hold refused, then written and
    // applied (or given in memory).
    struct CollectedImage;
    BOOL BuildAndPlaceImage(std::vector<BYTE>* inMemory);
    BOOL CollectImage(bool inMemory, CollectedImage& collected);
    BOOL WriteAndApplyImage(CollectedImage& collected, std::vector<BYTE>* inMemory);
    // The user's name for messages (the default entry's display name for 0).
    std::wstring UserLabel(WORD user) const;

    CView* panes_[kPaneCount] = {};
    HMENU filterMenu_ = nullptr;
    HMENU trustedMenu_ = nullptr;
    CString filterMenuText_;
    CString trustedMenuText_;
    int filterMenuRemoved_ = 0;
    int trustedMenuRemoved_ = 0;
    HACCEL accelTable_ = nullptr;
    mutable CString gpoCaption_;   // what CommandStatusText gives for the Group Policy caption
    // What the language command changed before its restart: the language stored until then
    // (none: nothing to put back) and whether the protection was on (-1: not switched).
    struct StoredLanguage {
        bool stored = false;
        std::wstring code;
    };
    std::optional<StoredLanguage> languageBeforeRestart_;
    int protectionBeforeRestart_ = -1;
};

extern CMainFrame* g_pMainFrame;

// The console's main window, owner of its questions: null before the frame is made and once it
// has gone. It is there from the frame's creation on, also while the first document loads,
// before the class library takes the frame as the application's main window.
HWND MainFrameWindow();
