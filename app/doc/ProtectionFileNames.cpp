#include "app/doc/ProtectionFileNames.h"

#include "platform/util/PathUtil.h"

#include <vector>

namespace {

std::wstring Cut(std::wstring path)
{
    if (path.size() > kMaxProtectionPath)
        path.resize(kMaxProtectionPath);
    return path;
}

// Runs one of the utility library's in-place path edits on a copy of the text.
template <class Edit> std::wstring Edited(const std::wstring& text, Edit edit)
{
    std::vector<wchar_t> buffer(text.begin(), text.end());
    buffer.resize(text.size() + MAX_PATH, L'\0');
    edit(buffer.data(), buffer.size());
    return buffer.data();
}

} // namespace

std::wstring PrevFilePathOf(const std::wstring& path, bool gpoMode)
{
    std::wstring stem = Edited(path, [](wchar_t* p, size_t) { StripFileExt(p); });
    return Cut(stem + (gpoMode ? L"-prev.gpoqx" : L"-prev.QX"));
}

std::wstring LegacyArchivePathOf(const std::wstring& defaultFile)
{
    std::wstring stem = Edited(defaultFile, [](wchar_t* p, size_t) { StripFileExt(p); });
    return Cut(stem + L".QXA");
}

std::wstring GpoFileNameOf(const std::wstring& gpoName)
{
    std::wstring name = Edited(gpoName, [](wchar_t* p, size_t size) { FixFileName(p, 0, size); });
    return Cut(name + L".gpoqx");
}

std::wstring JoinProtectionPath(const std::wstring& folder, const std::wstring& name)
{
    std::wstring path = folder;
    if (!path.empty() && !IsSep(path.back()))
        path += L'\\';
    return Cut(path + name);
}

std::wstring FolderOfPath(const std::wstring& path)
{
    return Edited(path, [](wchar_t* p, size_t) { StripFileName(p); });
}
