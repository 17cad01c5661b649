#include "kit/clipboard/ClipboardFormat.h"

#include "platform/classlib/Exceptions.h"

CClipboardFormat::CClipboardFormat(const wchar_t* name) : format(::RegisterClipboardFormatW(name))
{
}

CClipboardFormat::~CClipboardFormat() = default;

BOOL CClipboardFormat::IsAvailable() const
{
    return ::IsClipboardFormatAvailable(format);
}

void* CClipboardFormat::Open(HWND owner, UINT size)
{
    if (!::OpenClipboard(owner))
        return nullptr;
    if (size > 0)
    {
        if (!::EmptyClipboard())
            return nullptr;
        block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
        if (block == nullptr)
            AfxThrowMemoryException();
    }
    else
    {
        block = ::GetClipboardData(format);
        if (block == nullptr)
            return nullptr;
    }
    void* data = ::GlobalLock(block);
    if (data == nullptr)
        AfxThrowMemoryException();
    open = 1;
    return data;
}

BOOL CClipboardFormat::SetData()
{
    if (block == nullptr)
        return FALSE;
    ::GlobalUnlock(block);
    const BOOL handedOver = ::SetClipboardData(format, block) != nullptr;
    // After a hand-over the clipboard owns the block; either way Close must not unlock it again.
    block = nullptr;
    return handedOver;
}

void CClipboardFormat::Close()
{
    if (block != nullptr)
    {
        ::GlobalUnlock(block);
        block = nullptr;
    }
    ::CloseClipboard();
    open = 0;
}
