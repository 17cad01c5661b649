// CArchive: the class library's binary archive over a CFile, buffered, little-endian. Numbers are
// stored in their own size (int, UINT and LONG in 4 bytes, bool and char in 1, wchar_t and short
// in 2); strings with the class library's length prefix, written as UTF-16 and read in both the
// UTF-16 and the narrow form; objects with class tags so that each class name is stored once and
// an object written twice is read back as the same object. A value that is not all there throws
// CArchiveException::endOfFile; Read alone returns the bytes it got.
#pragma once
#include <windows.h>

#include "platform/classlib/Exceptions.h"
#include "platform/classlib/File.h"
#include "platform/classlib/Object.h"
#include "platform/classlib/String.h"

#include <type_traits>
#include <unordered_map>
#include <vector>

class CDocument;

class CArchive
{
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    ~CArchive();   // closes (flushing what is stored) unless bNoFlushOnDelete was given
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_nCur == m_nMax; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being read, once: a second call gives (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Storing: what is buffered goes to the file. Loading: the file is put back to the position
    // of the next byte the archive would read, so the file can be read directly from there.
    void Flush();
    void Close();
    void Abort();   // lets go of the file without flushing

    CArchive& operator<<(BYTE by) { return Put(by); }
    CArchive& operator<<(WORD w) { return Put(w); }
    CArchive& operator<<(LONG l) { return Put(l); }
    CArchive& operator<<(DWORD dw) { return Put(dw); }
    CArchive& operator<<(float f) { return Put(f); }
    CArchive& operator<<(double d) { return Put(d); }
    CArchive& operator<<(LONGLONG dwdw) { return Put(dwdw); }
    CArchive& operator<<(ULONGLONG dwdw) { return Put(dwdw); }
    CArchive& operator<<(int i) { return Put(static_cast<LONG>(i)); }
    CArchive& operator<<(UINT u) { return Put(static_cast<LONG>(u)); }
    CArchive& operator<<(short w) { return Put(static_cast<WORD>(w)); }
    CArchive& operator<<(char ch) { return Put(static_cast<BYTE>(ch)); }
    CArchive& operator<<(wchar_t ch) { return Put(static_cast<WORD>(ch)); }
    CArchive& operator<<(bool b) { return Put(static_cast<BYTE>(b ? 1 : 0)); }
    // Any other pointer would silently turn into the bool form.
    template <class T>
        requires(!std::is_base_of_v<CObject, T> && !std::is_same_v<T, wchar_t>)
    CArchive& operator<<(const T*) = delete;

    CArchive& operator>>(BYTE& by) { return Get(by); }
    CArchive& operator>>(WORD& w) { return Get(w); }
    CArchive& operator>>(LONG& l) { return Get(l); }
    CArchive& operator>>(DWORD& dw) { return Get(dw); }
    CArchive& operator>>(float& f) { return Get(f); }
    CArchive& operator>>(double& d) { return Get(d); }
    CArchive& operator>>(LONGLONG& dwdw) { return Get(dwdw); }
    CArchive& operator>>(ULONGLONG& dwdw) { return Get(dwdw); }
    CArchive& operator>>(int& i) { i = static_cast<int>(Take<LONG>()); return *this; }
    CArchive& operator>>(UINT& u) { u = static_cast<UINT>(Take<LONG>()); return *this; }
    CArchive& operator>>(short& w) { w = static_cast<short>(Take<WORD>()); return *this; }
    CArchive& operator>>(char& ch) { ch = static_cast<char>(Take<BYTE>()); return *this; }
    CArchive& operator>>(wchar_t& ch) { ch = static_cast<wchar_t>(Take<WORD>()); return *this; }
    CArchive& operator>>(bool& b) { b = Take<BYTE>() != 0; return *this; }

    // Objects. A new class is stored as the tag 0xFFFF, its schema, and its name; a class met
    // before as 0x8000 | its index; an object met before as its index; a null object as 0.
    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);
    void SerializeClass(const CRuntimeClass* pClassRef);

    CDocument* m_pDocument = nullptr;   // the document being read or written, when there is one
    CString m_strFileName;              // the file's path, for the exceptions' messages

private:
    template <class T>
    CArchive& Put(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }
    template <class T>
    T Take()
    {
        T value;
        ReadExactly(&value, sizeof value);
        return value;
    }
    template <class T>
    CArchive& Get(T& value)
    {
        value = Take<T>();
        return *this;
    }
    void ReadExactly(void* lpBuf, UINT nCount);
    void FillBuffer(UINT nBytesNeeded);
    void ThrowIfClosed() const;

    struct LoadedEntry
    {
        CRuntimeClass* pClass = nullptr;   // set for a class entry
        UINT nSchema = 0;
        CObject* pObject = nullptr;        // set for an object entry
    };

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_nCur = 0;    // next byte to read or place to write
    size_t m_nMax = 0;    // loading: end of the bytes read into the buffer
    UINT m_nObjectSchema = static_cast<UINT>(-1);

    DWORD m_nMapCount = 1;   // storing: the next index; classes and objects share the numbering
    std::unordered_map<const CRuntimeClass*, DWORD> m_storedClasses;
    std::unordered_map<const CObject*, DWORD> m_storedObjects;
    std::vector<LoadedEntry> m_loaded;   // loading: by index; index 0 is the null object
};

CArchive& operator<<(CArchive& ar, const CString& str);
CArchive& operator<<(CArchive& ar, LPCWSTR psz);
CArchive& operator>>(CArchive& ar, CString& str);
CArchive& operator<<(CArchive& ar, const CObject* pOb);
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);
