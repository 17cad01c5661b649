#include "tools/legacybench/LegacyArchives.h"

#include "tests/common/LegacyArchiveBytes.h"

namespace qxbench {

namespace {

using legacytest::Bytes;
constexpr WORD kVersion = 1033;

// The header and a user list of two users, as every archive of the bench has them.
Bytes Start()
{
    Bytes b;
    b.Str("QXNT").Byte(0x04).Byte(0x09).Rights(kVersion, 0);
    b.Word(2).Str("alice").Word(1).Rights(kVersion, 0).Str("bob").Word(2).Rights(kVersion, 0);
    b.Block({});
    return b;
}

Bytes& NoTree(Bytes& b)
{
    return b.Int(0).Str(":");
}

Bytes& NoFilters(Bytes& b)
{
    return b.Str("").Block({});
}

// The path's components, e.g. {"C:", "users", "me", "Temp"}.
std::vector<std::wstring> Components(const std::wstring& path)
{
    std::vector<std::wstring> parts;
    size_t start = 0;
    while (start < path.size()) {
        const size_t end = path.find(L'\\', start);
        parts.push_back(path.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return parts;
}

} // namespace

std::vector<BYTE> LegacyFolderArchive(int rows, const std::wstring& folder)
{
    Bytes b = Start();
    b.Int(0).Int(0);   // the default trusted programs, no byte block
    b.Str("Computer").Int(0).Folder(0, 0, kVersion).Str("\\");
    // The chain of records down to the folder, each opening the level below it.
    const std::vector<std::wstring> parts = Components(folder);
    for (const std::wstring& part : parts)
        b.WStr(part).Int(0).Folder(0, 0, kVersion).Str("\\");
    for (int row = 0; row < rows; ++row)
        b.WStr(L"Folder " + std::to_wstring(row)).Int(0).Levels(row % 4, 1, {{1, 2, 0}}, kVersion).Int(0).Block({});
    for (size_t level = 0; level <= parts.size(); ++level)
        b.Str("/");
    b.Str("end");
    return NoFilters(b).data;
}

std::vector<BYTE> LegacyFilterArchive(int rows)
{
    Bytes b = Start();
    b.Int(0);
    NoTree(b);
    for (int row = 0; row < rows; ++row) {
        const std::wstring n = std::to_wstring(row);
        b.WStr(L"Filter " + n);
        b.WStr(L"*.doc" + n).WStr(L"").WStr(L"Reports" + n).WStr(L"").WStr(L"word" + n + L".exe").WStr(L"");
        b.WStr(L"Filter number " + n);
        b.Levels(row % 4, 1, {{1, 2, 0}, {2, 3, 1}}, kVersion).Block({});
    }
    return NoFilters(b).data;
}

std::vector<BYTE> LegacyTrustedArchive(int rows)
{
    Bytes b = Start();
    b.Int(2).Int(0);   // a list follows
    for (int row = 0; row < rows; ++row)
        b.WStr(L"C:\\Programs\\Tool " + std::to_wstring(row) + L"\\tool.exe");
    b.Str("");
    b.Int(0);
    b.Str(":");
    return NoFilters(b).data;
}

} // namespace qxbench
