#pragma once
#include <windows.h>

// One private clipboard format, registered by name, with the open, allocate or fetch, lock,
// hand over and close sequence for one block of it.
//
// Writing: Open(owner, size), fill the block, SetData, Close. Reading: Open(owner, 0), read the
// block, Close. Close follows every Open, also one that returned null: the clipboard may still
// be open. The destructor neither closes the clipboard nor frees a block.
class CClipboardFormat
{
public:
    explicit CClipboardFormat(const wchar_t* name);
    ~CClipboardFormat();
    CClipboardFormat(const CClipboardFormat&) = delete;
    CClipboardFormat& operator=(const CClipboardFormat&) = delete;

    UINT GetFormat() const { return format; }
    BOOL IsAvailable() const;

    // The locked data of a new block of size bytes (size above 0, the clipboard emptied first),
    // or of the clipboard's block of this format (size 0); null when the clipboard cannot be
    // opened or holds no such block. Allocation and lock failures throw the memory exception.
    void* Open(HWND owner, UINT size);
    // Hands the block to the clipboard; the object forgets it either way. TRUE when the
    // clipboard took it.
    BOOL SetData();
    void Close();

private:
    UINT format;     // 0 when registration failed
    HGLOBAL block = nullptr;
    int open = 0;    // 1 while the clipboard is open and a block locked through this object
};
