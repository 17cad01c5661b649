#include "kit/toolbar/FrameBar.h"

#include "kit/toolbar/ToolBarLayout.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/ResourceHandle.h"
#include "platform/classlib/WinApp.h"
#include "platform/core/Product.h"
#include "platform/util/RegKey.h"

namespace {

constexpr WORD RT_TOOLBAR_ID = 241;
constexpr DWORD kCustomizeHelpBase = 0x20000;

} // namespace

FrameBar::FrameBar(const WORD* table, WORD count, const WORD* dropDown)
{
    if (table) {
        ids = const_cast<WORD*>(table);   // the owner's table is only read, never freed
        if (count == 0)
            while (table[count] != 0)
                ++count;
        idCount = count;
        tableOwned = 0;
    }
    if (dropDown) {
        dropDownIds = dropDown;
        while (dropDown[dropDownCount] != 0)
            ++dropDownCount;
    }
}

FrameBar::~FrameBar()
{
    FreeButtonIds();
}

BOOL FrameBar::LoadToolBar(UINT id)
{
    resourceId = id;
    return CToolBar::LoadToolBar(id);
}

std::wstring FrameBar::LayoutKeyPath()
{
    return std::wstring(L"HKCU\\Software\\Tavelor\\") + GetMyProductInfo()->GetSettingsSubKey();
}

void FrameBar::SetLayoutStore(const wchar_t* name, const WORD* layout, int count)
{
    layoutName = name;
    defaultLayout = LayoutItems(layout, count);
    // The bar's own customisation dialog opens on a double click.
    if (m_hWnd)
        SendMessage(TB_SETSTYLE, 0, SendMessage(TB_GETSTYLE) | CCS_ADJUSTABLE);
    if (!LoadLayout())
        ApplyLayout(defaultLayout.data(), static_cast<unsigned>(defaultLayout.size()));
}

void FrameBar::ApplyLayout(const WORD* layout, unsigned count)
{
    if (!m_hWnd)
        return;
    for (int i = static_cast<int>(SendMessage(TB_BUTTONCOUNT)) - 1; i >= 0; --i)
        SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(i));
    if (!layout || count == 0 || (count == 1 && layout[0] == kLayoutSeparator))
        return;
    const bool readTable = ids == nullptr;
    if (readTable)
        LoadButtonIds(resourceId);
    int position = 0;
    for (unsigned i = 0; i < count; ++i) {
        TBBUTTON button = {};
        button.fsState = TBSTATE_ENABLED;
        button.iString = -1;
        if (layout[i] == kLayoutSeparator) {
            button.fsStyle = BTNS_SEP;
        } else {
            const int index = FindButtonIdIndex(layout[i]);
            if (index < 0)
                continue;   // a command this bar no longer has
            button.iBitmap = index;
            button.idCommand = layout[i];
            button.fsStyle = IsDropDownId(layout[i]) ? BTNS_DROPDOWN : BTNS_BUTTON;
        }
        SendMessage(TB_INSERTBUTTONW, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(&button));
        ++position;
    }
    if (readTable)
        FreeButtonIds();
    OnButtonsRebuilt();
}

BOOL FrameBar::LoadLayout()
{
    if (!layoutName)
        return FALSE;
    RegKey key(LayoutKeyPath().c_str(), RegKey::modeRead);
    if (!key.IsReady())
        return FALSE;
    const DWORD size = key.GetBinSize(layoutName);
    if (size == 0 || (size & 1))
        return FALSE;
    std::vector<BYTE> bytes(size);
    if (key.GetBin(layoutName, bytes.data(), size) != size)
        return FALSE;
    std::vector<WORD> items;
    if (!DecodeLayout(bytes.data(), size, &items))
        return FALSE;
    ApplyLayout(items.data(), static_cast<unsigned>(items.size()));
    return TRUE;
}

std::vector<WORD> FrameBar::GetLayout() const
{
    std::vector<WORD> items;
    if (!m_hWnd)
        return items;
    const int count = static_cast<int>(::SendMessageW(m_hWnd, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button = {};
        ::SendMessageW(m_hWnd, TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        items.push_back((button.fsStyle & BTNS_SEP) ? kLayoutSeparator : static_cast<WORD>(button.idCommand));
    }
    return items;
}

void FrameBar::SaveLayout()
{
    if (!layoutName || !m_hWnd)
        return;
    RegKey key(LayoutKeyPath().c_str(), RegKey::modeWrite);
    if (!key.IsReady())
        return;
    const std::vector<BYTE> bytes = EncodeLayout(GetLayout());
    key.PutBin(layoutName, bytes.data(), static_cast<DWORD>(bytes.size()), REG_BINARY);
}

void FrameBar::DeleteSavedLayout()
{
    if (!layoutName)
        return;
    RegKey key(LayoutKeyPath().c_str(), RegKey::modeWrite);
    if (key.IsReady())
        key.DelValue(layoutName);
}

void FrameBar::LoadButtonIds(UINT id)
{
    FreeButtonIds();
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), MAKEINTRESOURCEW(RT_TOOLBAR_ID));
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    if (!data)
        return;
    std::vector<WORD> read;
    if (!ReadToolBarResourceIds(data, ::SizeofResource(module, found), &read) || read.empty())
        return;
    ids = new WORD[read.size()];
    std::copy(read.begin(), read.end(), ids);
    idCount = static_cast<WORD>(read.size());
    tableOwned = 1;
}

void FrameBar::FreeButtonIds()
{
    if (tableOwned && ids) {
        delete[] ids;
        ids = nullptr;
        idCount = 0;
    }
}

int FrameBar::FindButtonIdIndex(int id) const
{
    for (int i = 0; i < idCount; ++i)
        if (ids[i] == id)
            return i;
    return -1;
}

BOOL FrameBar::IsDropDownId(int id) const
{
    for (int i = 0; i < dropDownCount; ++i)
        if (dropDownIds[i] == id)
            return TRUE;
    return FALSE;
}

BOOL FrameBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY && OnCustomizeNotify(reinterpret_cast<NMHDR*>(lParam), pResult))
        return TRUE;
    return CToolBar2::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL FrameBar::OnCustomizeNotify(NMHDR* header, LRESULT* result)
{
    LRESULT unused = 0;
    if (!result)
        result = &unused;
    switch (header->code) {
    case TBN_GETBUTTONINFOW:
        FillButtonInfo(reinterpret_cast<NMTOOLBARW*>(header), result);
        return TRUE;
    case TBN_QUERYINSERT:
    case TBN_QUERYDELETE:
        *result = TRUE;
        return TRUE;
    case TBN_BEGINADJUST:
        // The dialog arranges the bar in its place on the frame: a floating bar docks first.
        if (IsFloating()) {
            if (CFrameWnd* frame = GetDockingFrame()) {
                frame->DockControlBar(this, 0, nullptr);
                frame->RecalcLayout(TRUE);
            }
        }
        if (!customizing)
            customizing = std::make_unique<qx::prompt::CentredOnOwner>();
        *result = 0;
        return TRUE;
    case TBN_BEGINDRAG:
    case TBN_ENDDRAG:
        *result = 0;
        return TRUE;
    case TBN_TOOLBARCHANGE:
        OnButtonsRebuilt();
        RecalcParentLayout();
        return TRUE;
    case TBN_RESET:
        ApplyLayout(defaultLayout.data(), static_cast<unsigned>(defaultLayout.size()));
        DeleteSavedLayout();
        RecalcParentLayout();
        return TRUE;
    case TBN_ENDADJUST:
        customizing.reset();
        FreeButtonIds();
        SaveLayout();
        RecalcParentLayout();
        return TRUE;
    case TBN_CUSTHELP:
        if (CWinApp* app = AfxGetApp())
            app->WinHelp(kCustomizeHelpBase + static_cast<DWORD>(helpId), HELP_CONTEXT);
        return TRUE;
    default:
        return FALSE;
    }
}

void FrameBar::FillButtonInfo(NMTOOLBARW* info, LRESULT* result) const
{
    if (info->iItem < 0 || info->iItem >= idCount) {
        *result = FALSE;   // no more buttons
        return;
    }
    const WORD id = ids[info->iItem];
    info->tbButton = {};
    info->tbButton.iBitmap = info->iItem;
    info->tbButton.idCommand = id;
    info->tbButton.fsState = TBSTATE_ENABLED;
    info->tbButton.fsStyle = IsDropDownId(id) ? BTNS_DROPDOWN : BTNS_BUTTON;
    info->tbButton.iString = -1;
    GetButtonName(id, info->pszText, info->cchText);
    *result = TRUE;
}

void FrameBar::GetButtonName(UINT id, wchar_t* buffer, int size) const
{
    wchar_t entry[256] = {};
    ::LoadStringW(AfxGetResourceHandle(), id, entry, 256);
    CopyCaptionPart(entry, buffer, size);
}
