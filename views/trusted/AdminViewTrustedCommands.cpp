// The trusted view's commands: adding by typing, from the user picker and from the running
// programs, showing a program in Explorer, modifying, removing, resetting, and the context menu.
#include "views/trusted/AdminViewTrusted.h"

#include <shellapi.h>

#include <cwchar>
#include <string>
#include "app/frame/MainFrame.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/IconMenu.h"
#include "platform/core/Messages.h"
#include "platform/core/ShellHelpers.h"
#include "platform/core/UserPicker.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/FileUtil.h"
#include "platform/util/Lang.h"
#include "platform/util/PostCommand.h"
#include "platform/util/TextUtil.h"
#include "platform/util/WindowUtil.h"
#include "res/resource.h"
#include "views/trusted/ExplorerSelect.h"
#include "views/trusted/TrustedAccountName.h"
#include "views/trusted/TrustedDefaults.h"
#include "views/trusted/TrustedListRow.h"

namespace {

constexpr UINT kStrCaption = 42100;          // "Trusted"
constexpr UINT kStrAddLocalUser = 42046;
constexpr UINT kStrAddDomainUser = 42047;
constexpr UINT kStrAddProgramFile = 42048;
constexpr UINT kStrAddProgramTask = 42049;
constexpr UINT kStrModify = 42050;
constexpr UINT kStrRemoveSelected = 42051;
constexpr UINT kStrRemoveAll = 42052;
constexpr UINT kStrReset = 42053;
constexpr UINT kStrOpenLocation = 42054;
constexpr UINT kStrAddToList = 42278;
constexpr int kMsgRemoveOne = 42306;
constexpr int kMsgRemoveAll = 42307;
constexpr int kMsgReset = 42309;
constexpr int kMsgFileNotFound = 50165;

constexpr int kEditAny = 0;
constexpr int kEditUser = 1;
constexpr int kEditProgramFile = 2;

bool IsProgramMask(const wchar_t* name)
{
    return std::wcspbrk(name, L"*?") != nullptr;
}

const wchar_t* HistoryOf(BOOL isUser)
{
    return isUser ? L"MRU_user" : L"MRU_prg";
}

UINT IconOf(BOOL isUser)
{
    return isUser ? IDI_TRUSTED_USER : IDI_TRUSTED_PROGRAM;
}


void VisitPickedObject(const DS_SELECTION* object, void* context)
{
    if (object != nullptr)
        static_cast<CAdminViewTrusted*>(context)->AddPickedAccount(object->pwzClass, object->pwzADsPath,
                                                                   PickedObjectSid(object));
}

}  // namespace

void CAdminViewTrusted::AddByTyping(BOOL isUser)
{
    wchar_t prompt[260] = {};
    CopyText(prompt, 258, GetLangString(isUser ? kStrAddLocalUser : kStrAddProgramFile, L""));
    StrRemoveAmpAndDots(prompt);
    std::wcscat(prompt, L":");
    wchar_t name[260] = {};
    if (!DoEditLine(MainFrameWindow(), GetLangString(kStrCaption, L""), prompt, IconOf(isUser), name,
                    isUser ? kEditUser : kEditProgramFile, HistoryOf(isUser)))
        return;
    // A program file this computer lacks is added only when the administrator says so, as the
    // protection wizard asks for a path it lacks. A mask names no one file to look for.
    if (!isUser && !IsProgramMask(name) && !FileExists(name) &&
        MsgFmt(MainFrameWindow(), MB_YESNO | MB_ICONQUESTION, qx::core::kMsgAddMissingPath, name) != IDYES)
        return;
    AddEntry(name, isUser);
}

void CAdminViewTrusted::OnAddLocalUser()
{
    AddByTyping(TRUE);
}

void CAdminViewTrusted::OnAddProgramFile()
{
    AddByTyping(FALSE);
}

void CAdminViewTrusted::OnAddDomainUser()
{
    IDataObject* picked = nullptr;
    if (!PickUsersGroups(MainFrameWindow(), 1, &picked, 0))
        return;
    lastAdded_ = -1;
    ProcessSelectedObjects(picked, VisitPickedObject, this);
    if (lastAdded_ >= 0)
    {
        list_.SetCurSel(lastAdded_);
        SetModified(TRUE);
        StoreLists();
    }
    lastAdded_ = -1;
    if (picked != nullptr)
        picked->Release();
}

void CAdminViewTrusted::AddPickedAccount(const wchar_t* className, const wchar_t* adsPath, const std::vector<BYTE>& sid)
{
    if (className == nullptr || ::lstrcmpiW(className, L"User") != 0)
        return;
    const std::wstring path = adsPath != nullptr ? adsPath : L"";
    const std::optional<std::wstring> name = ResolvePickedAccount(path, sid, ThisComputerName(), SystemAccountLookups());
    if (!name)
    {
        MsgFmt(MainFrameWindow(), MB_ICONEXCLAMATION, IDS_TRUSTED_ACCOUNT_REFUSED, path.c_str());
        return;
    }
    if (FindEntry(name->c_str(), TRUE) >= 0)
        return;
    const int index = InsertEntry(name->c_str(), TRUE);
    if (index >= 0)
        lastAdded_ = index;
}

void CAdminViewTrusted::OnAddProgramTask()
{
    CSIcon icon;
    icon.Load(IDI_RUNNING_PROGRAM, 1, 1);
    wchar_t path[264] = {};
    if (!BrowseForRunningModule(m_hWnd, icon.Get(), path, L"QXA64|QX64", 0))
        return;
    const int index = InsertEntry(path, FALSE);
    if (index >= 0)
    {
        list_.SetCurSel(index);
        SetModified(TRUE);
        StoreLists();
    }
}

void CAdminViewTrusted::OnOpenFileLocation()
{
    const TrustedListRow* row = GetRow(list_.GetCurSel());
    if (row == nullptr)
        return;
    if (!FileExists(row->name.c_str()))
    {
        MsgFmt(MainFrameWindow(), MB_ICONINFORMATION, kMsgFileNotFound, row->name.c_str());
        return;
    }
    const std::wstring parameters = ExplorerSelectParameters(row->name.c_str());
    ::ShellExecuteW(MainFrameWindow(), nullptr, L"explorer.exe", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

void CAdminViewTrusted::OnModifySelected()
{
    const int index = list_.GetCurSel();
    const TrustedListRow* row = GetRow(index);
    if (row == nullptr)
        return;
    const BOOL isUser = row->kind == kTrustedKindUser;
    wchar_t name[260] = {};
    CopyText(name, _countof(name), row->name.c_str());
    if (!DoEditLine(MainFrameWindow(), GetLangString(kStrCaption, L""), GetLangString(kStrModify, L""), IconOf(isUser),
                    name, kEditAny, HistoryOf(isUser)))
        return;
    name[kTrustedNameMax] = L'\0';
    // A name longer than the editor holds, given back as it was shown, stays as it is.
    const bool unchanged = row->name.size() > static_cast<size_t>(kTrustedNameMax) ? row->name.compare(0, kTrustedNameMax, name) == 0
                                                                : row->name == name;
    if (name[0] == L'\0' || unchanged)
        return;
    // The edited row moves to its place in the order; a name the list already has is refused,
    // so no kind ever holds one name twice.
    const int existing = FindEntry(name, isUser);
    if (existing >= 0 && existing != index)
    {
        MsgFmt(MainFrameWindow(), MB_ICONINFORMATION, IDS_TRUSTED_ALREADY_LISTED, name);
        return;
    }
    list_.DeleteItem(index);
    const int moved = InsertEntry(name, isUser);
    if (moved >= 0)
        list_.SetCurSel(moved);
    SetModified(TRUE);
    StoreLists();
}

void CAdminViewTrusted::OnRemoveSelected()
{
    const int index = list_.GetCurSel();
    const TrustedListRow* row = GetRow(index);
    if (row == nullptr)
        return;
    if (MsgFmt(MainFrameWindow(), MB_YESNO | MB_ICONQUESTION, kMsgRemoveOne, row->name.c_str()) != IDYES)
        return;
    list_.DeleteItem(index);
    SetModified(TRUE);
    StoreLists();
}

void CAdminViewTrusted::OnRemoveAll()
{
    if (list_.GetItemCount() == 0)
        return;
    if (Msg(MainFrameWindow(), MB_YESNO | MB_ICONQUESTION, kMsgRemoveAll) != IDYES)
        return;
    list_.DeleteAllItems();
    SetModified(TRUE);
    StoreLists();
}

void CAdminViewTrusted::OnResetList()
{
    if (Msg(MainFrameWindow(), MB_YESNO | MB_ICONQUESTION, kMsgReset) != IDYES)
        return;
    list_.DeleteAllItems();
    if (CMainFrame* frame = g_pMainFrame)
    {
        SetDefaultTrustedAccounts(frame->trustedUsers);
        AddEntries(frame->trustedUsers, TRUE);
        SetDefaultTrustedPrograms(frame->trustedPrograms);
        AddEntries(frame->trustedPrograms, FALSE);
    }
    SetModified(TRUE);
    StoreLists();
}

void CAdminViewTrusted::ShowContextMenu(int rowUnderPointer)
{
    const TrustedListRow* row = GetRow(rowUnderPointer);
    IconMenu menu;
    if (!menu.CreatePopup())
        return;
    if (row != nullptr)
    {
        menu.AppendItem(ID_TRUSTED_MODIFY, GetLangString(kStrModify, L""));
        menu.SetDefaultByID(ID_TRUSTED_MODIFY);
        if (row->kind == kTrustedKindProgram && !row->name.empty())
            menu.AppendItem(ID_TRUSTED_OPEN_LOCATION, GetLangString(kStrOpenLocation, L""));
    }
    IconMenu add;
    if (add.CreatePopup())
    {
        add.AppendItem(ID_TRUSTED_ADD_LOCAL_USER, GetLangString(kStrAddLocalUser, L""));
        add.AppendItem(ID_TRUSTED_ADD_DOMAIN_USER, GetLangString(kStrAddDomainUser, L""));
        add.AppendItem(ID_TRUSTED_ADD_PROGRAM_FILE, GetLangString(kStrAddProgramFile, L""));
        add.AppendItem(ID_TRUSTED_ADD_PROGRAM_TASK, GetLangString(kStrAddProgramTask, L""));
        menu.AppendPopup(add, GetLangString(kStrAddToList, L""));
    }
    if (row != nullptr)
        menu.AppendItem(ID_TRUSTED_REMOVE, GetLangString(kStrRemoveSelected, L""));
    if (list_.GetItemCount() > 0)
        menu.AppendItem(ID_TRUSTED_REMOVE_ALL, GetLangString(kStrRemoveAll, L""));
    menu.AppendItem(ID_TRUSTED_RESET, GetLangString(kStrReset, L""));
    const POINT point = MousePOINT();
    if (const UINT command = menu.TrackEx(m_hWnd, point, TPM_RETURNCMD | TPM_RIGHTBUTTON))
        PostCommand(m_hWnd, command);
}
