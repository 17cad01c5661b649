#include "platform/util/CoreFile.h"

CoreFile::CoreFile(const wchar_t* path, int mode)
{
    Open(path, mode);
}

CoreFile::~CoreFile()
{
    Close();
}

BOOL CoreFile::Fail()
{
    error_ = ::GetLastError();
    return FALSE;
}

BOOL CoreFile::Open(const wchar_t* path, int mode)
{
    Close();
    if (!path || !*path)
    {
        error_ = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    DWORD access = GENERIC_READ;
    DWORD share = FILE_SHARE_READ;
    DWORD creation = OPEN_EXISTING;
    switch (mode)
    {
    case modeRead:
        break;
    case modeWrite:
        access = GENERIC_WRITE;
        share = 0;
        creation = CREATE_ALWAYS;
        break;
    case modeReadWrite:
        access = GENERIC_READ | GENERIC_WRITE;
        share = 0;
        creation = OPEN_ALWAYS;
        break;
    default:
        error_ = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    handle_ = ::CreateFileW(path, access, share, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE)
        return Fail();
    error_ = 0;
    return TRUE;
}

void CoreFile::Close()
{
    if (handle_ != INVALID_HANDLE_VALUE)
    {
        ::CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
    }
}

BOOL CoreFile::WriteBin(const void* buffer, DWORD size, DWORD* done)
{
    DWORD total = 0;
    if (done)
        *done = 0;
    if (!IsReady() || (!buffer && size))
    {
        error_ = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    const BYTE* bytes = static_cast<const BYTE*>(buffer);
    // WriteFile may write less than asked (a full disk, a pipe); go on until all is written or it fails.
    while (total < size)
    {
        DWORD written = 0;
        if (!::WriteFile(handle_, bytes + total, size - total, &written, nullptr) || written == 0)
        {
            if (done)
                *done = total;
            return Fail();
        }
        total += written;
    }
    if (done)
        *done = total;
    return TRUE;
}

BOOL CoreFile::ReadBin(void* buffer, DWORD size, DWORD* done)
{
    DWORD total = 0;
    if (done)
        *done = 0;
    if (!IsReady() || (!buffer && size))
    {
        error_ = ERROR_INVALID_HANDLE;
        return FALSE;
    }
    BYTE* bytes = static_cast<BYTE*>(buffer);
    while (total < size)
    {
        DWORD read = 0;
        if (!::ReadFile(handle_, bytes + total, size - total, &read, nullptr))
        {
            if (done)
                *done = total;
            return Fail();
        }
        if (read == 0)
        {
            error_ = ERROR_HANDLE_EOF;
            break;
        }
        total += read;
    }
    if (done)
        *done = total;
    return total == size;
}

BOOL CoreFile::SetEndOfFile()
{
    if (!IsReady())
        return FALSE;
    return ::SetEndOfFile(handle_) ? TRUE : Fail();
}

BOOL CoreFile::Flush()
{
    if (!IsReady())
        return FALSE;
    return ::FlushFileBuffers(handle_) ? TRUE : Fail();
}

BOOL CoreFile::Seek(LONGLONG offset, DWORD origin)
{
    if (!IsReady())
        return FALSE;
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    return ::SetFilePointerEx(handle_, distance, nullptr, origin) ? TRUE : Fail();
}

LONGLONG CoreFile::GetSize() const
{
    LARGE_INTEGER size;
    if (!IsReady() || !::GetFileSizeEx(handle_, &size))
        return -1;
    return size.QuadPart;
}

BOOL CoreFile::RenameFile(const wchar_t* from, const wchar_t* to)
{
    if (!from || !to || !*from || !*to)
        return FALSE;
    return ::MoveFileExW(from, to, MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH);
}

BOOL CoreFile::Delete(const wchar_t* path)
{
    if (!path || !*path)
        return FALSE;
    return ::DeleteFileW(path);
}

BOOL CoreFile::CopyFileW(const wchar_t* from, const wchar_t* to, BOOL failIfExists)
{
    if (!from || !to || !*from || !*to)
        return FALSE;
    return ::CopyFileW(from, to, failIfExists);
}
