// A fresh folder under the system's temporary folder, removed with its files at the end.
#pragma once

#include <windows.h>

#include <string>

namespace qx::coretest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::wstring& Path() const { return path_; }
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }
    // Writes raw bytes into a file of the folder and returns its path.
    std::wstring WriteFile(const wchar_t* name, const std::string& bytes) const;
    std::string ReadFile(const wchar_t* name) const;

private:
    std::wstring path_;
};

} // namespace qx::coretest
