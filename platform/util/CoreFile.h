// CoreFile: a file handle of the product's libraries, opened for reading or writing, and the
// file operations that work on names (rename, delete, copy).
#pragma once

#include <windows.h>

class CoreFile
{
public:
    // How Open opens a file.
    enum Mode
    {
        modeRead = 0,        // an existing file, for reading; others may read it too
        modeWrite = 1,       // created or emptied, for writing
        modeReadWrite = 2,   // opened or created, for reading and writing, kept as it is
    };

    CoreFile() = default;
    CoreFile(const wchar_t* path, int mode);
    virtual ~CoreFile();
    CoreFile(const CoreFile&) = delete;
    CoreFile& operator=(const CoreFile&) = delete;

    BOOL Open(const wchar_t* path, int mode);
    void Close();
    BOOL IsReady() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE GetHandle() const { return handle_; }
    // The system's error of the last failed call.
    DWORD GetError() const { return error_; }

    // Non-zero only when all size bytes were written (or read); done receives the bytes moved.
    BOOL WriteBin(const void* buffer, DWORD size, DWORD* done = nullptr);
    BOOL ReadBin(void* buffer, DWORD size, DWORD* done = nullptr);
    // The file ends at the current position.
    BOOL SetEndOfFile();
    BOOL Flush();
    BOOL Seek(LONGLONG offset, DWORD origin = FILE_BEGIN);
    // -1 when the size cannot be read.
    LONGLONG GetSize() const;

    // Moves a file to a new name on the same or another volume; an existing target is not replaced.
    static BOOL RenameFile(const wchar_t* from, const wchar_t* to);
    // Deletes a file. FALSE when it could not be deleted (or was not there).
    static BOOL Delete(const wchar_t* path);
    // Copies a file; with failIfExists 0 an existing target is replaced.
    static BOOL CopyFileW(const wchar_t* from, const wchar_t* to, BOOL failIfExists);

private:
    BOOL Fail();

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD error_ = 0;
};
