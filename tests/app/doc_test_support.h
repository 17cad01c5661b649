// Small helpers of the document and frame tests: a temporary folder and protection files in it.
#pragma once

#include <windows.h>

#include <string>

namespace doctest_support {

// A fresh folder under the temporary folder, removed with its files at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }
    // Every file name in the folder, sorted, joined by "|".
    std::wstring Listing() const;

private:
    std::wstring path_;
};

// A protection-file tree whose "Info" version is marker, written to path.
void WriteMarkedConfig(const std::wstring& path, const wchar_t* marker);
// The "Info" version of the tree in the file; empty when the file does not load.
std::wstring ReadMarker(const std::wstring& path);
void WriteBytes(const std::wstring& path, const std::string& bytes);
std::string ReadBytes(const std::wstring& path);
bool Exists(const std::wstring& path);

} // namespace doctest_support
