#include "tests/core/TreeTestHelpers.h"

namespace qx::coretest {

namespace {

// Control characters as escapes, so a lost \r shows in the failure message.
std::wstring Visible(const wchar_t* text) {
    std::wstring out;
    for (const wchar_t* p = text; *p; ++p) {
        if (*p == L'\r')
            out += L"\\r";
        else if (*p == L'\n')
            out += L"\\n";
        else if (*p == L'\t')
            out += L"\\t";
        else
            out += *p;
    }
    return out;
}

} // namespace

std::wstring DumpTree(const XmlTree* tree, int depth) {
    std::wstring out;
    POSITION pos = tree->GetHeadPos();
    while (pos) {
        const XmlTreeItem* item = tree->GetNextItem(pos);
        out += std::wstring(static_cast<size_t>(depth) * 2, L' ') + L"<" + item->GetName() + L">";
        for (int i = 0; i < item->GetAttribCount(); ++i)
            out += std::wstring(L" ") + item->GetAttribName(i) + L"=[" +
                   Visible(item->GetAttribValue(i)) + L"]";
        out += std::wstring(L" body=[") + Visible(item->GetBody()) + L"]";
        if (const XmlTree* child = item->GetChild())
            out += L" {\n" + DumpTree(child, depth + 1) + std::wstring(static_cast<size_t>(depth) * 2, L' ') + L"}";
        out += L"\n";
    }
    return out;
}

} // namespace qx::coretest
