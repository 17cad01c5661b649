#include "tools/bench/TreeControlSteps.h"

#include "platform/core/XmlTree.h"
#include "tools/bench/Configuration.h"

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cwchar>
#include <deque>
#include <utility>

namespace qxbench {

namespace {

HWND g_tree = nullptr;

HWND Tree() {
    if (!g_tree) {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES};
        ::InitCommonControlsEx(&controls);
        g_tree = ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_OVERLAPPEDWINDOW | TVS_HASBUTTONS | TVS_HASLINES, 0, 0,
                                   400, 600, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    }
    return g_tree;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

double FillBareTree(const Case& c) {
    XmlTree configuration;
    BuildConfiguration(configuration, c.items);
    const HWND tree = Tree();
    if (!tree)
        return -1;
    ::SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    const XmlTreeItem* top = configuration.FindItem(L"Quorvex");
    const XmlTreeItem* section = top && top->GetChild() ? top->GetChild()->FindItem(L"Folders") : nullptr;
    if (!section || !section->GetChild())
        return -1;

    const auto start = std::chrono::steady_clock::now();
    std::deque<std::pair<const XmlTree*, HTREEITEM>> pending{{section->GetChild(), TVI_ROOT}};
    std::deque<HTREEITEM> restricted;
    wchar_t name[MAX_PATH], attr[512];
    while (!pending.empty()) {
        const auto [list, parent] = pending.front();
        pending.pop_front();
        for (POSITION pos = list->GetHeadPos(); pos;) {
            const XmlTreeItem* element = list->GetNextItem(pos);
            if (std::wcscmp(element->GetName(), L"Item") != 0)
                continue;
            element->GetAttrib(L"Name", name, MAX_PATH);
            TVINSERTSTRUCTW insert = {};
            insert.hParent = parent;
            insert.hInsertAfter = TVI_LAST;
            insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
            insert.item.stateMask = TVIS_STATEIMAGEMASK;
            insert.item.state = INDEXTOSTATEIMAGEMASK(1);
            insert.item.pszText = name;
            insert.item.iImage = I_IMAGECALLBACK;
            insert.item.iSelectedImage = I_IMAGECALLBACK;
            insert.item.cChildren = element->GetChild() ? 1 : 0;
            const auto item = reinterpret_cast<HTREEITEM>(
                ::SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
            if (!item)
                return -1;
            element->GetAttrib(L"Attr", attr, 512);
            if (std::wcschr(attr, L';') != nullptr)
                restricted.push_back(item);
            if (element->GetChild())
                pending.emplace_back(element->GetChild(), item);
        }
    }
    for (HTREEITEM item : restricted) {
        TVITEMW state = {};
        state.mask = TVIF_STATE;
        state.hItem = item;
        state.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK;
        state.state = TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2);
        ::SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&state));
    }
    return Since(start);
}

double ClearBareTree(const Case&) {
    const HWND tree = Tree();
    if (!tree)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    ::SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    return Since(start);
}

} // namespace qxbench
