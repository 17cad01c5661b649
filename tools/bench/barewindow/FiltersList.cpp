#include "tools/bench/barewindow/FiltersList.h"

#include "tools/bench/barewindow/ImageStrips.h"

#include <commctrl.h>

#include <iterator>

namespace qxbench {

namespace {

constexpr DWORD kFiltersListStyle =
    WS_CHILD | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SHAREIMAGELISTS | LVS_EDITLABELS;
constexpr int kFilterColumnWidth = 120;
constexpr const wchar_t* kFilterColumns[] = {L"Filter",         L"Apply to files",  L"Except files",
                                             L"Apply to folders", L"Except folders", L"Apply to programs",
                                             L"Except programs", L"Comments"};
// A name, the seven column texts and the state image of the row's access level.
struct FilterRow {
    const wchar_t* texts[8];
    int level;
};
constexpr FilterRow kFilterRows[] = {
    {{L"Documents", L"*.doc;*.docx;*.odt;*.rtf;*.txt", L"", L"", L"", L"", L"", L"Text documents"}, 1},
    {{L"Spreadsheets", L"*.xls;*.xlsx;*.ods;*.csv", L"", L"", L"", L"", L"", L"Tables"}, 1},
    {{L"Pictures", L"*.jpg;*.jpeg;*.png;*.gif;*.bmp", L"", L"", L"", L"", L"", L"Images"}, 1},
    {{L"Music", L"*.mp3;*.wav;*.ogg;*.flac", L"", L"", L"", L"", L"", L"Sound files"}, 1},
    {{L"Videos", L"*.avi;*.mp4;*.mkv;*.mov", L"", L"", L"", L"", L"", L"Films"}, 1},
    {{L"Archives", L"*.zip;*.rar;*.7z", L"", L"", L"", L"", L"", L"Compressed files"}, 1},
    {{L"Lock applications", L"*.exe;*.com;*.bat;*.cmd", L"", L"", L"C:\\Program Files\\", L"", L"",
      L"Programs outside the program folders"}, 1},
};

HIMAGELIST g_filterStateImages = nullptr;
HIMAGELIST g_filterSmallImages = nullptr;

} // namespace

HWND CreateFiltersList(HWND frame, UINT id, SIZE size) {
    HWND list = ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, nullptr, kFiltersListStyle, 0, 0, size.cx, size.cy,
                                  frame, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                                  ::GetModuleHandleW(nullptr), nullptr);
    if (!list)
        return nullptr;
    ::DragAcceptFiles(list, TRUE);
    ::SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    g_filterStateImages = MakeImageList(16, 8, ILC_COLOR32 | ILC_MASK, 50, 4);
    ::SendMessageW(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(g_filterStateImages));
    g_filterSmallImages = MakeImageList(16, 1, ILC_COLOR32 | ILC_MASK, 50, 4);
    ::SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(g_filterSmallImages));

    // Drawn once when full, not at each row and text: a list not shown yet still works out its
    // layout at each change while it draws.
    ::SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (int column = 0; column < static_cast<int>(std::size(kFilterColumns)); ++column) {
        LVCOLUMNW heading = {};
        heading.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        heading.fmt = LVCFMT_LEFT;
        heading.cx = kFilterColumnWidth;
        heading.pszText = const_cast<wchar_t*>(kFilterColumns[column]);
        heading.iSubItem = column;
        ::SendMessageW(list, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&heading));
    }
    int position = 0;
    for (const FilterRow& filter : kFilterRows) {
        LVITEMW row = {};
        row.mask = LVIF_TEXT | LVIF_IMAGE;
        row.iItem = position;
        row.pszText = const_cast<wchar_t*>(filter.texts[0]);
        const int index = static_cast<int>(::SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row)));
        if (index < 0)
            continue;
        for (int column = 1; column < static_cast<int>(std::size(filter.texts)); ++column) {
            LVITEMW text = {};
            text.iSubItem = column;
            text.pszText = const_cast<wchar_t*>(filter.texts[column]);
            ::SendMessageW(list, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&text));
        }
        LVITEMW state = {};
        state.stateMask = LVIS_STATEIMAGEMASK;
        state.state = INDEXTOSTATEIMAGEMASK(filter.level);
        ::SendMessageW(list, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&state));
        ++position;
    }
    ::SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    // Drawing on again makes the window visible by default: the pane stays hidden until it is shown.
    const auto style = static_cast<DWORD>(::GetWindowLongW(list, GWL_STYLE));
    if (style & WS_VISIBLE)
        ::SetWindowLongW(list, GWL_STYLE, style & ~WS_VISIBLE);
    ::InvalidateRect(list, nullptr, TRUE);
    return list;
}

void FreeFiltersList() {
    if (g_filterStateImages)
        ::ImageList_Destroy(g_filterStateImages);
    if (g_filterSmallImages)
        ::ImageList_Destroy(g_filterSmallImages);
    g_filterStateImages = g_filterSmallImages = nullptr;
}

} // namespace qxbench
