#include "views/filters/DlgFilterProp.h"

#include <algorithm>
#include <iterator>
#include <vector>
#include "app/AdminApp.h"
#include "kit/helpers/DlgItems.h"
#include "kit/helpers/WindowText.h"
#include "platform/classlib/DataExchange.h"
#include "platform/classlib/MessageMap.h"
#include "platform/core/CoreDialogs.h"
#include "platform/core/Messages.h"
#include "platform/util/Lang.h"
#include "platform/util/PathUtil.h"
#include "views/filters/FilterFieldText.h"
#include "views/filters/FiltersIds.h"

namespace {

constexpr UINT kNewFilterName = 42031;
constexpr UINT kCaption = 42254;
constexpr UINT kFirstGroupText = 42256;   // 42256 to 42262, for group boxes 1376 to 1382
constexpr UINT kMappedDrivesNote = 42299;
constexpr UINT kWordOk = 50002;
constexpr UINT kWordCancel = 50003;
constexpr UINT kWordHelp = 50005;
// The longest text the editor takes.
constexpr int kEditorChars = 65535;

// Editor kinds: the flag word the core library's editor takes.
constexpr int kKindText = 0;
constexpr int kKindFolders = 2;
constexpr int kKindPrograms = 4;
constexpr int kKindFiles = 8;

struct FieldRow {
    UINT button;
    UINT edit;
    UINT title;
    int kind;
};
// In the order of the "..." buttons.
constexpr FieldRow kFieldRows[] = {
    {IDC_FILTER_MORE_APPLY_FILES, IDC_FILTER_EDIT_APPLY_FILES, 42256, kKindFiles},
    {IDC_FILTER_MORE_EXCEPT_FILES, IDC_FILTER_EDIT_EXCEPT_FILES, 42259, kKindFiles},
    {IDC_FILTER_MORE_APPLY_FOLDERS, IDC_FILTER_EDIT_APPLY_FOLDERS, 42257, kKindFolders},
    {IDC_FILTER_MORE_EXCEPT_FOLDERS, IDC_FILTER_EDIT_EXCEPT_FOLDERS, 42260, kKindFolders},
    {IDC_FILTER_MORE_APPLY_PROGRAMS, IDC_FILTER_EDIT_APPLY_PROGRAMS, 42258, kKindPrograms},
    {IDC_FILTER_MORE_EXCEPT_PROGRAMS, IDC_FILTER_EDIT_EXCEPT_PROGRAMS, 42261, kKindPrograms},
    {IDC_FILTER_MORE_COMMENTS, IDC_FILTER_EDIT_COMMENTS, 42262, kKindText},
};

const FieldRow* RowOfButton(UINT id)
{
    for (const FieldRow& row : kFieldRows)
        if (row.button == id)
            return &row;
    return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgFilterProp, CDialog2)
    ON_COMMAND_RANGE(IDC_FILTER_MORE_APPLY_FILES, IDC_FILTER_MORE_COMMENTS, &DlgFilterProp::OnMoreCommand)
    ON_COMMAND(IDC_FILTER_HELP, &CDialog2::OnHelpCommand)
END_MESSAGE_MAP()

DlgFilterProp::DlgFilterProp(CWnd* parent)
    : CDialog2(IDD_FILTER_PROP, parent), name(GetLangString(kNewFilterName)),
      driveType([](int drive) { return GetDriveTypeW(drive); })
{
}

DlgFilterProp::~DlgFilterProp()
{
    if (icon_ != nullptr)
        ::DestroyIcon(icon_);
}

void DlgFilterProp::SetFields(const std::wstring* fields)
{
    applyFiles = fields[kFieldApplyFiles].c_str();
    exceptFiles = fields[kFieldExceptFiles].c_str();
    applyFolders = fields[kFieldApplyFolders].c_str();
    exceptFolders = fields[kFieldExceptFolders].c_str();
    applyPrograms = fields[kFieldApplyPrograms].c_str();
    exceptPrograms = fields[kFieldExceptPrograms].c_str();
    comments = fields[kFieldComments].c_str();
}

void DlgFilterProp::GetFields(std::wstring* fields) const
{
    fields[kFieldApplyFiles] = applyFiles.GetString();
    fields[kFieldExceptFiles] = exceptFiles.GetString();
    fields[kFieldApplyFolders] = applyFolders.GetString();
    fields[kFieldExceptFolders] = exceptFolders.GetString();
    fields[kFieldApplyPrograms] = applyPrograms.GetString();
    fields[kFieldExceptPrograms] = exceptPrograms.GetString();
    fields[kFieldComments] = comments.GetString();
}

CString* DlgFilterProp::FieldOfButton(UINT id)
{
    switch (id)
    {
    case IDC_FILTER_MORE_APPLY_FILES: return &applyFiles;
    case IDC_FILTER_MORE_EXCEPT_FILES: return &exceptFiles;
    case IDC_FILTER_MORE_APPLY_FOLDERS: return &applyFolders;
    case IDC_FILTER_MORE_EXCEPT_FOLDERS: return &exceptFolders;
    case IDC_FILTER_MORE_APPLY_PROGRAMS: return &applyPrograms;
    case IDC_FILTER_MORE_EXCEPT_PROGRAMS: return &exceptPrograms;
    case IDC_FILTER_MORE_COMMENTS: return &comments;
    default: return nullptr;
    }
}

void DlgFilterProp::DoDataExchange(CDataExchange* pDX)
{
    CDialog2::DoDataExchange(pDX);
    // The boxes are read-only: a text changes only through its editor, which sets the member
    // itself. They are not read back, so a text shows every line as the box draws line breaks
    // and is kept as it was stored.
    if (pDX->m_bSaveAndValidate)
        return;
    for (const FieldRow& row : kFieldRows)
    {
        // Masks and paths read left to right in a right-to-left dialog too.
        if (row.kind != kKindText)
            KeepDlgItemLeftToRight(m_hWnd, static_cast<int>(row.edit));
        if (const CString* field = FieldOfButton(row.button))
            ShowField(row.edit, *field);
    }

    // The filter icon stands in while the product's dialog icon is not among the resources.
    if (icon_ == nullptr)
        for (UINT id : {IDI_FILTER_DIALOG, IDI_FILTER})
            if ((icon_ = static_cast<HICON>(::LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                                           0, 0, LR_DEFAULTSIZE))) != nullptr)
                break;
    if (icon_ != nullptr)
    {
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    }
    SetWindowTextF(this, GetLangString(kCaption), name.GetString());
    for (UINT group = IDC_FILTER_GROUP_APPLY_FILES; group <= IDC_FILTER_GROUP_COMMENTS; ++group)
        ::SetDlgItemTextW(m_hWnd, static_cast<int>(group), GetLangString(kFirstGroupText + group - IDC_FILTER_GROUP_APPLY_FILES));
    ::SetDlgItemTextW(m_hWnd, IDOK, GetLangString(kWordOk));
    ::SetDlgItemTextW(m_hWnd, IDCANCEL, GetLangString(kWordCancel));
    ::SetDlgItemTextW(m_hWnd, IDC_FILTER_HELP, GetLangString(kWordHelp));
}

BOOL DlgFilterProp::EditFilterText(const wchar_t* title, wchar_t* buffer, int size, int kind)
{
    return DoEditFilterText(m_hWnd, title, &GetAdminApp()->uiOptions.filterEditPlacement, buffer, size, kind);
}

void DlgFilterProp::OnMoreCommand(UINT id)
{
    const FieldRow* row = RowOfButton(id);
    CString* field = FieldOfButton(id);
    if (row == nullptr || field == nullptr)
        return;
    // A text loaded from a file may be longer than the editor's usual size; it is never cut.
    const int size = std::max(kEditorChars, field->GetLength() + 1);
    std::vector<wchar_t> buffer(static_cast<size_t>(size), L'\0');
    std::copy_n(field->GetString(), field->GetLength(), buffer.begin());
    if (!EditFilterText(GetLangString(row->title), buffer.data(), size, row->kind))
        return;
    *field = buffer.data();
    ShowField(row->edit, *field);
    if (row->kind == kKindFolders)
        WarnMappedDrives(field->GetString());
}

void DlgFilterProp::ShowField(UINT edit, const CString& text)
{
    ::SetDlgItemTextW(m_hWnd, static_cast<int>(edit), FilterTextForEditBox(text.GetString()).c_str());
}

void DlgFilterProp::WarnMappedDrives(const wchar_t* text)
{
    const std::wstring drives = ListMappedDrives(text, driveType);
    if (!drives.empty())
        MsgFmt(m_hWnd, MB_ICONINFORMATION, static_cast<int>(kMappedDrivesNote), drives.c_str());
}

void DlgFilterProp::AppendToField(int controlId, const wchar_t* text)
{
    HWND control = ::GetDlgItem(m_hWnd, controlId);
    std::vector<wchar_t> current(static_cast<size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    ::GetWindowTextW(control, current.data(), static_cast<int>(current.size()));
    std::wstring result = current.data();
    if (!result.empty())
        result += L' ';
    const std::wstring added = text;
    if (added.find(L' ') != std::wstring::npos && (added.empty() || added[0] != L'"'))
        result += L'"' + added + L'"';
    else
        result += added;
    ::SetDlgItemTextW(m_hWnd, controlId, result.c_str());
}
