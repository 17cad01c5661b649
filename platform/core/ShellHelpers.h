// Shell and window services of the core library: the shell's folders and their listings, the
// clipboard, window centring, hot-key names and the help pages of help ids.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>

// A shell folder, bound from an item list (the desktop when none).
class iShellFolder {
public:
    iShellFolder() = default;
    ~iShellFolder();
    iShellFolder(const iShellFolder&) = delete;
    iShellFolder& operator=(const iShellFolder&) = delete;

    BOOL Bind(LPCITEMIDLIST folder);
    IShellFolder* Get() const { return folder_; }
    // The attributes of a child among those of the mask.
    ULONG GetAttributes(LPCITEMIDLIST child, ULONG mask) const;
    // A child's display name (SHGDN_ flags) into out (size characters).
    BOOL GetDisplayName(LPCITEMIDLIST child, DWORD flags, wchar_t* out, int size) const;

private:
    IShellFolder* folder_ = nullptr;
};

// The children of a shell folder, one by one.
class iEnumIDList {
public:
    iEnumIDList() = default;
    ~iEnumIDList();
    iEnumIDList(const iEnumIDList&) = delete;
    iEnumIDList& operator=(const iEnumIDList&) = delete;

    // Starts listing the folder's children (SHCONTF_ flags).
    BOOL Start(const iShellFolder& folder, HWND owner, DWORD flags);
    // The next child's item list, which the caller frees (CoTaskMemFree); null at the end.
    LPITEMIDLIST Next();

private:
    IEnumIDList* list_ = nullptr;
};

// Text on the clipboard.
class Clipboard {
public:
    explicit Clipboard(HWND owner = nullptr) : owner_(owner) {}
    BOOL Clear();
    BOOL AddText(const wchar_t* text);

private:
    HWND owner_;
};

// Centres a window over its owner (or the work area when it has none).
void CenterWindow(HWND window, HWND owner = nullptr);

// The name of a hot key ("Ctrl+Alt+L", the modifiers in the console's language) from the hot-key
// control's key and modifiers; empty when there is no key.
BOOL GetHotKeyName(wchar_t* out, int size, WORD virtualKey, WORD modifiers);

// The help page of a help id, or null when the core library has none for it.
const wchar_t* GetHtmlPageDLL(UINT helpId);

// The shell's display name of the computer folder ("This PC"); FALSE when it has none.
BOOL GetComputerFolderName(wchar_t* out, int size);

// Lets the user choose one of the programs that run now; out (264 characters) receives its path.
// exclude lists program names ("QXA64|QX64", without extension) that are not offered.
BOOL BrowseForRunningModule(HWND owner, HICON icon, wchar_t* out, const wchar_t* exclude, int reserved);

// Whether the console shows its view bar.
BOOL ShouldUseViewBar();
