#include "tests/app/doc_test_support.h"
#include "tests/common/FileBytes.h"

#include "app/config/QXTree.h"
#include "platform/core/TreeFile.h"

#include <algorithm>
#include <vector>

namespace doctest_support {

ScratchFolder::ScratchFolder()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    static unsigned counter = 0;
    path_ = std::wstring(temp) + L"qxdoc-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter);
    ::CreateDirectoryW(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                std::wstring file = File(found.cFileName);
                ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileW(file.c_str());
            }
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    ::RemoveDirectoryW(path_.c_str());
}

std::wstring ScratchFolder::Listing() const
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE find = ::FindFirstFileW((path_ + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                names.push_back(found.cFileName);
        } while (::FindNextFileW(find, &found));
        ::FindClose(find);
    }
    std::sort(names.begin(), names.end());
    std::wstring listing;
    for (const std::wstring& name : names)
        listing += (listing.empty() ? L"" : L"|") + name;
    return listing;
}

void WriteMarkedConfig(const std::wstring& path, const wchar_t* marker)
{
    QXTree tree;
    XmlTree* root = AddConfigRoot(&tree);
    QXTree::AddInfo(root, marker, 1);
    WriteTreeToFile(&tree, path.c_str(), 2);
}

std::wstring ReadMarker(const std::wstring& path)
{
    QXTree tree;
    if (!ReadTreeFromFile(&tree, path.c_str()))
        return {};
    XmlTree* root = GetConfigRoot(&tree);
    wchar_t version[64] = {};
    if (!root || !QXTree::ReadInfo(root, version, 64, nullptr))
        return {};
    return version;
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

std::string ReadBytes(const std::wstring& path)
{
    return qx::test::ReadFileBytes(path).value_or(std::string());
}

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace doctest_support
