#include "tools/bench/Configuration.h"

#include "platform/core/XmlTree.h"

#include <string>

namespace qxbench {

namespace {

constexpr int kUsers = 50;
constexpr int kFoldersPerLevel = 8;
constexpr int kFilesPerFolder = 6;

// The most items that carry the settings at their full density. Each user's part of the
// protection image holds at most 65,535 words, and it lists every item with entries of its own
// (for any user), every item below a locked folder and the folders above them: the settings of
// about 4,000 items at this density fill it. A larger configuration carries as many settings as
// this many items do, spread evenly through its whole tree, so that every size compiles with
// room to spare.
constexpr int kFullDensityItems = 3000;

// How far apart the settings lie: 1 at the full density, n for one in n of the places that the
// full density gives settings to.
int Thinning(int items) {
    return items > kFullDensityItems ? (items + kFullDensityItems - 1) / kFullDensityItems : 1;
}

// Fills list with folders and files until `left` items are made; folders nest three deep. The
// settings are spread through the whole tree, as in a configuration that grew over the years;
// at the full density 3 items in 10 with entries of their own for some of the users (most
// granting, one in eight taking the item away), one item in 50 read-only or hidden for
// everybody, one or two passwords on every eighth folder.
void Fill(XmlTree& tree, XmlTree* list, int depth, int thin, int& left, int& serial, int& folders) {
    for (int f = 0; f < kFoldersPerLevel && left > 0; ++f) {
        XmlTreeItem* folder = list->AddItem(L"Item");
        const int n = serial++;
        const int folderNumber = folders++;
        --left;
        folder->SetAttrib(L"Name", (L"Folder " + std::to_wstring(n)).c_str());
        if (n % 4 == 0)
            folder->SetAttrib(L"AltName", (L"FOLDER~" + std::to_wstring(n % 10)).c_str());
        folder->SetAttribUInt(L"Flags", 0);
        std::wstring attr = n % (50 * thin) == 0 ? L"2,1" : L"0,0";
        if (n % (10 * thin) < 3)
            for (int u = 1; u <= 4; ++u)
                attr += L";" + std::to_wstring((n + u * 7) % kUsers + 1) + (n % 8 == u ? L":3,3" : L":1,1");
        folder->SetAttrib(L"Attr", attr.c_str());
        XmlTree* below = tree.AddSubTree(folder);
        if (folderNumber % (8 * thin) == 0) {
            for (int p = 0; p < 1 + folderNumber / (8 * thin) % 2; ++p) {
                XmlTreeItem* password = below->AddItem(L"Password");
                password->SetAttribUInt(L"Flags", 1);
                password->SetAttrib(L"Hash", std::wstring(64, L'A' + p).c_str());
                XmlTree* data = tree.AddSubTree(password);
                for (int c = 0; c < 8; ++c)
                    data->AddItem(L"Data", std::wstring(32, L'0' + c).c_str());
            }
        }
        for (int k = 0; k < kFilesPerFolder && left > 0; ++k) {
            XmlTreeItem* file = below->AddItem(L"Item");
            const int m = serial++;
            --left;
            file->SetAttrib(L"Name", (L"file " + std::to_wstring(m) + L".doc").c_str());
            file->SetAttribUInt(L"Flags", 0x80);
            std::wstring attr = m % (50 * thin) == 0 ? L"3,0" : L"0,0";
            if (m % (10 * thin) < 3)
                attr += L";" + std::to_wstring(m % kUsers + 1) + (m % 8 == 0 ? L":3,3" : L":1,1");
            file->SetAttrib(L"Attr", attr.c_str());
        }
        if (depth < 3)
            Fill(tree, below, depth + 1, thin, left, serial, folders);
    }
}

} // namespace

void BuildConfiguration(XmlTree& tree, int items, Density density) {
    XmlTree* root = tree.AddSubTree(tree.AddItem(L"Quorvex"));
    XmlTreeItem* info = root->AddItem(L"Info");
    info->SetAttrib(L"Version", L"21.4");
    info->SetAttribInt(L"Build", 3038);
    XmlTree* users = tree.AddSubTree(root->AddItem(L"UserList"));
    for (int u = 1; u <= kUsers; ++u) {
        XmlTreeItem* user = users->AddItem(L"User");
        user->SetAttribInt(L"ID", u);
        user->SetAttrib(L"Name", (L"DOMAIN\\user" + std::to_wstring(u)).c_str());
    }
    XmlTree* folders = tree.AddSubTree(root->AddItem(L"Folders"));
    XmlTree* drive = tree.AddSubTree([&] {
        XmlTreeItem* c = folders->AddItem(L"Item");
        c->SetAttrib(L"Name", L"C:");
        c->SetAttribUInt(L"Flags", 3);
        c->SetAttrib(L"Attr", L"0,0");
        return c;
    }());
    int left = items, serial = 0, folderCount = 0;
    while (left > 0)
        Fill(tree, drive, 1, density == Density::FitsTheImage ? Thinning(items) : 1, left, serial, folderCount);
    root->AddItem(L"Options")->SetBody(L"Options=00000002");
}

} // namespace qxbench
