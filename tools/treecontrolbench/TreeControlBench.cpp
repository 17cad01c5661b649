// The folder tree's control on its own: a bare tree control is sent the messages a load of the
// console sends it for a configuration of each size (the items inserted level by level, each with
// its text, images by callback, record and state, in the shape of the speed bench's
// configuration), then what the level pass sent before the load gave the state with the
// insertion (one state change in three items), then the one deletion of a reload. Each step's
// time per item at each size shows what the control itself costs and how it grows: whatever it
// costs, a console that sends the same messages cannot cost less.
//   qxtreecontrol.exe [items...]   (2,000, 20,000 and 100,000 by default)
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFoldersPerLevel = 8;
constexpr int kFilesPerFolder = 6;

// One item of the configuration's shape.
struct Shape
{
    std::wstring name;
    bool file = false;
    std::vector<std::unique_ptr<Shape>> children;
};

// Folders and files as the speed bench makes them: eight folders a level, six files in each,
// three levels deep, until `left` items are made.
void Fill(Shape& list, int depth, int& left, int& serial)
{
    for (int f = 0; f < kFoldersPerLevel && left > 0; ++f)
    {
        auto folder = std::make_unique<Shape>();
        folder->name = L"Folder " + std::to_wstring(serial++);
        --left;
        for (int k = 0; k < kFilesPerFolder && left > 0; ++k)
        {
            auto file = std::make_unique<Shape>();
            file->name = L"file " + std::to_wstring(serial++) + L".doc";
            file->file = true;
            --left;
            folder->children.push_back(std::move(file));
        }
        if (depth < 3)
            Fill(*folder, depth + 1, left, serial);
        list.children.push_back(std::move(folder));
    }
}

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

HTREEITEM Insert(HWND tree, HTREEITEM parent, const Shape& shape, LPARAM record, UINT state)
{
    TVINSERTSTRUCTW insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    TVITEMW& item = insert.item;
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_STATE | TVIF_CHILDREN;
    item.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK;
    item.state = state;
    item.pszText = const_cast<wchar_t*>(shape.name.c_str());
    item.iImage = I_IMAGECALLBACK;
    item.iSelectedImage = I_IMAGECALLBACK;
    item.cChildren = shape.file ? 0 : 1;
    item.lParam = record;
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

struct Figures
{
    double insert = 0;
    double states = 0;
    double remove = 0;
};

Figures Measure(HWND tree, int items)
{
    Shape drive;
    drive.name = L"C:";
    int left = items, serial = 0;
    while (left > 0)
        Fill(drive, 1, left, serial);

    Figures figures;
    std::vector<HTREEITEM> made;
    made.reserve(static_cast<size_t>(items) + 2);
    auto start = std::chrono::steady_clock::now();
    Shape computer;
    const HTREEITEM root = Insert(tree, TVI_ROOT, computer, 0, INDEXTOSTATEIMAGEMASK(1));
    const HTREEITEM driveItem = Insert(tree, root, drive, 0, INDEXTOSTATEIMAGEMASK(1));
    // Level by level, as the load reads the section.
    std::deque<std::pair<const Shape*, HTREEITEM>> pending{{&drive, driveItem}};
    while (!pending.empty())
    {
        const auto [list, parent] = pending.front();
        pending.pop_front();
        for (const auto& child : list->children)
        {
            const HTREEITEM item = Insert(tree, parent, *child, static_cast<LPARAM>(made.size()), INDEXTOSTATEIMAGEMASK(1));
            made.push_back(item);
            if (!child->children.empty())
                pending.push_back({child.get(), item});
        }
    }
    figures.insert = Seconds(start);

    start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < made.size(); i += 3)
    {
        TVITEMW item = {};
        item.mask = TVIF_STATE | TVIF_HANDLE;
        item.hItem = made[i];
        item.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK;
        item.state = TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2);
        ::SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    figures.states = Seconds(start);

    start = std::chrono::steady_clock::now();
    ::SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    figures.remove = Seconds(start);
    return figures;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES};
    ::InitCommonControlsEx(&controls);
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(_wtoi(argv[i]));
    if (sizes.empty())
        sizes = {2000, 20000, 100000};

    std::printf("%-36s %9s %10s %9s\n", "bare tree control", "items", "ms", "us/item");
    std::vector<Figures> all;
    for (int items : sizes)
    {
        // Hidden, as the console's tree is while a load fills it behind its progress window.
        const HWND tree = ::CreateWindowExW(0, WC_TREEVIEWW, L"", WS_POPUP | TVS_HASBUTTONS | TVS_HASLINES, 0, 0, 300,
                                            400, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
        if (tree == nullptr)
        {
            std::printf("no tree control\n");
            return 1;
        }
        const Figures f = Measure(tree, items);
        ::DestroyWindow(tree);
        all.push_back(f);
        const struct { const char* name; double seconds; } rows[] = {
            {"insert, level by level", f.insert},
            {"state of one item in three", f.states},
            {"delete the whole tree (one message)", f.remove},
        };
        for (const auto& row : rows)
            std::printf("%-36s %9d %10.1f %9.2f\n", row.name, items, row.seconds * 1000, row.seconds * 1e6 / items);
    }
    for (size_t i = 1; i < sizes.size(); ++i)
    {
        const double scale = static_cast<double>(sizes[i - 1]) / sizes[i];
        std::printf("time per item, %d items against %d (1.00 is linear): insert %.2f, states %.2f, delete %.2f\n",
                    sizes[i], sizes[i - 1], all[i].insert / all[i - 1].insert * scale,
                    all[i].states / all[i - 1].states * scale, all[i].remove / all[i - 1].remove * scale);
    }
    return 0;
}
