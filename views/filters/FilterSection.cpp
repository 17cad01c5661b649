// CAdminViewFilters: the "Filters" section of the protection file. A row equal in all eight texts
// to a predefined filter is stored by its index alone ("Std"), and whoever loads the file gets
// that filter as the loading console builds it.
#include "views/filters/AdminViewFilters.h"

#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <vector>
#include "app/config/ConfigNames.h"
#include "app/config/QXTree.h"
#include "app/frame/MainFrame.h"
#include "app/records/FilterItemData.h"
#include "kit/helpers/RedrawLock.h"

namespace {

// "Std" is at most two digits; the buffer it is read into.
constexpr int kStdBufferSize = 8;

// The predefined index a "Std" text names, -1 for none. Leading digits count (after an optional
// sign); a 0 stands only for the text "0" itself.
int PredefinedIndexOf(const wchar_t* text)
{
    if (text[0] == L'\0')
        return -1;
    const long value = std::wcstol(text, nullptr, 10);
    if (value == 0)
        return std::wcscmp(text, L"0") == 0 ? 0 : -1;
    return value > 0 ? static_cast<int>(value) : -1;
}

}  // namespace

void CAdminViewFilters::LoadFromTree(XmlTree* tree)
{
    DeleteAllFilters();
    XmlTree* root = GetConfigRoot(tree);
    CMainFrame::CheckFormat(root != nullptr);
    XmlTree* section = QXTree::FindSection(root, kSectionFilters);
    if (section == nullptr || section->GetCount() == 0)
        return;

    // The list draws nothing while a section loads, and again afterwards, also when the load fails.
    RedrawLock lock(this);
    POSITION pos = section->GetHeadPos();
    while (pos != nullptr)
    {
        const XmlTreeItem* element = section->GetNextItem(pos);
        CMainFrame::CheckFormat(QXTree::IsFilterItem(element));
        const int attrLength = QXTree::ReadFilterItem(element, nullptr, 0, nullptr, 0, nullptr, 0);
        CMainFrame::CheckFormat(attrLength > 0);

        wchar_t number[kStdBufferSize] = {};
        const int nameLength = element->GetAttrib(kAttrName, nullptr, 0);
        std::vector<wchar_t> name(static_cast<size_t>(nameLength) + 1, L'\0');
        std::vector<wchar_t> attr(static_cast<size_t>(attrLength) + 1, L'\0');
        QXTree::ReadFilterItem(element, number, kStdBufferSize, name.data(), nameLength + 1, attr.data(),
                               attrLength + 1);

        std::wstring rowName;
        std::wstring fields[kFilterFieldTotal];
        const int index = PredefinedIndexOf(number);
        if (index >= 0)
        {
            GetPredefinedFilter(index, &rowName, fields);
        }
        else
        {
            rowName = name.data();
            if (!rowName.empty())
                if (XmlTree* children = element->GetChild())
                {
                    POSITION childPos = children->GetHeadPos();
                    while (childPos != nullptr)
                    {
                        const XmlTreeItem* child = children->GetNextItem(childPos);
                        for (int field = 0; field < kFilterFieldCount; ++field)
                            if (std::wcscmp(child->GetName(), kFilterFieldNames[field]) == 0)
                                fields[field] = child->GetBody();
                    }
                }
        }
        if (rowName.empty())
            continue;
        auto data = std::make_unique<FilterItemData>();
        // A level above the highest one is refused here, so it never reaches the image.
        CMainFrame::CheckFormat(data->FromText(attr.data()));
        SetFilterRow(TRUE, -1, data.release(), rowName, fields);
    }
    ComputeEffectiveLevels(g_pMainFrame != nullptr ? g_pMainFrame->currentUser : 0);
    SelectFilter(0, FALSE);
}

void CAdminViewFilters::SaveToTree(XmlTree* tree)
{
    XmlTree* root = GetConfigRoot(tree);
    if (root == nullptr)
        return;
    XmlTree* section = QXTree::AddSection(root, kSectionFilters);
    FilterItemData* data = nullptr;
    std::wstring name;
    std::wstring fields[kFilterFieldTotal];
    for (int row = 0; GetFilterRow(row, &data, &name, fields); ++row)
    {
        std::wstring levels;
        if (data != nullptr)
        {
            levels.resize(data->ToText(nullptr, 0));
            data->ToText(levels.data(), levels.size());
            levels.resize(std::wcslen(levels.c_str()));
        }
        const int index = FindPredefinedFilter(name, fields);
        wchar_t number[kStdBufferSize] = {};
        if (index >= 0)
            std::swprintf(number, kStdBufferSize, L"%d", index);
        XmlTreeItem* item = QXTree::AddFilterItem(section, number, name.c_str(), levels.c_str());
        if (index >= 0)
            continue;
        const wchar_t* texts[kFilterFieldCount] = {};
        bool any = false;
        for (int field = 0; field < kFilterFieldCount; ++field)
        {
            texts[field] = fields[field].c_str();
            any = any || !fields[field].empty();
        }
        if (any)
            QXTree::AddFilterFields(section, item, texts);
    }
}
