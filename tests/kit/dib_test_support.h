#pragma once
// Small fixtures of the bitmap and palette tests: a 32-bit drawing surface whose pixels can be
// read back, and a file in the temporary folder that is removed afterwards.
#include <windows.h>

#include <string>
#include <vector>

namespace dibtest {

class Surface
{
public:
    Surface(int width, int height) : width_(width), height_(height)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;   // top-down: row 0 first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc_ = ::CreateCompatibleDC(nullptr);
        bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        old_ = ::SelectObject(dc_, bitmap_);
    }
    ~Surface()
    {
        ::SelectObject(dc_, old_);
        ::DeleteObject(bitmap_);
        ::DeleteDC(dc_);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    HDC dc() const { return dc_; }
    // The pixel as RGB(r, g, b).
    COLORREF At(int x, int y) const
    {
        ::GdiFlush();
        const DWORD bgra = pixels_[y * width_ + x];
        return RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    bool Ready() const { return pixels_ != nullptr; }
    // Every pixel, row by row, to compare two drawings.
    std::vector<DWORD> Pixels() const
    {
        ::GdiFlush();
        return std::vector<DWORD>(pixels_, pixels_ + width_ * height_);
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    DWORD* pixels_ = nullptr;
};

class TempFile
{
public:
    explicit TempFile(const wchar_t* name)
    {
        wchar_t folder[MAX_PATH];
        ::GetTempPathW(MAX_PATH, folder);
        path_ = std::wstring(folder) + name;
        ::DeleteFileW(path_.c_str());
    }
    ~TempFile() { ::DeleteFileW(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const wchar_t* path() const { return path_.c_str(); }
    // The path in the thread's ANSI code page, as the picture's file functions take it.
    std::string narrow() const
    {
        char buffer[MAX_PATH * 2] = {};
        ::WideCharToMultiByte(CP_THREAD_ACP, 0, path_.c_str(), -1, buffer, sizeof buffer, nullptr, nullptr);
        return buffer;
    }
    std::vector<BYTE> Bytes() const
    {
        std::vector<BYTE> bytes;
        HANDLE file = ::CreateFileW(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return bytes;
        bytes.resize(::GetFileSize(file, nullptr));
        DWORD read = 0;
        ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        ::CloseHandle(file);
        bytes.resize(read);
        return bytes;
    }
    void Write(const std::vector<BYTE>& bytes) const
    {
        HANDLE file = ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        ::CloseHandle(file);
    }

private:
    std::wstring path_;
};

} // namespace dibtest
