#include "platform/classlib/Archive.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

constexpr WORD wNullTag = 0;
constexpr WORD wNewClassTag = 0xFFFF;
constexpr WORD wClassTag = 0x8000;
constexpr WORD wBigObjectTag = 0x7FFF;
constexpr DWORD dwBigClassTag = 0x80000000;
constexpr DWORD nMaxMapCount = 0x3FFFFFFE;
constexpr size_t nMaxClassName = 64;

// Strings are read in pieces of this many bytes, so that a damaged length prefix fails at the end
// of the data instead of asking for the memory it claims.
constexpr UINT nStringChunk = 64 * 1024;

// The length prefix of a stored string, and whether its characters are UTF-16.
ULONGLONG ReadStringLength(CArchive& ar, bool& bWide, const CString& fileName)
{
    bWide = false;
    BYTE bLength;
    ar >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength;
    ar >> wLength;
    if (wLength == 0xFFFE) {
        bWide = true;
        ar >> bLength;
        if (bLength < 0xFF)
            return bLength;
        ar >> wLength;
        if (wLength == 0xFFFE)   // a second marker: not a string
            AfxThrowArchiveException(CArchiveException::genericException, fileName);
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength;
    ar >> dwLength;
    if (dwLength < 0xFFFFFFFF)
        return dwLength;
    ULONGLONG qwLength;
    ar >> qwLength;
    return qwLength;
}

void WriteStringLength(CArchive& ar, ULONGLONG nLength)
{
    ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFE);   // UTF-16 follows
    if (nLength < 0xFF) {
        ar << static_cast<BYTE>(nLength);
    } else if (nLength < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
    } else if (nLength < 0xFFFFFFFF) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(nLength);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(0xFFFFFFFF) << nLength;
    }
}

// Reads exactly nBytes into the container, piece by piece.
template <class Text>
void ReadCharacters(CArchive& ar, Text& text, ULONGLONG nChars, const CString& fileName)
{
    using Char = typename Text::value_type;
    ULONGLONG nBytesLeft = nChars * sizeof(Char);
    while (nBytesLeft > 0) {
        UINT nPiece = static_cast<UINT>(std::min<ULONGLONG>(nBytesLeft, nStringChunk));
        size_t nOld = text.size();
        text.resize(nOld + nPiece / sizeof(Char));
        if (ar.Read(text.data() + nOld, nPiece) != nPiece)
            AfxThrowArchiveException(CArchiveException::endOfFile, fileName);
        nBytesLeft -= nPiece;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Class records.

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLength = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema) << nLength;
    ar.Write(m_lpszClassName, nLength);
}

CRuntimeClass* PASCAL CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema, nLength;
    ar >> wSchema >> nLength;
    *pwSchemaNum = wSchema;
    char szClassName[nMaxClassName];
    if (nLength >= nMaxClassName || ar.Read(szClassName, nLength) != nLength)
        return nullptr;
    szClassName[nLength] = '\0';
    return FromName(szClassName);
}

// ---------------------------------------------------------------------------------------------
// The archive.

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void* /*lpBuf*/)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(static_cast<size_t>(std::max(nBufSize, 128)))
{
    if (!pFile)
        AfxThrowInvalidArgException();
    m_strFileName = pFile->GetFilePath();
    if (IsLoading())
        m_loaded.emplace_back();   // index 0: the null object
}

CArchive::~CArchive()
{
    if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();   // a destructor must not throw; Close before, to hear of it
        }
    }
    Abort();
}

UINT CArchive::GetObjectSchema()
{
    UINT nSchema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nSchema;
}

void CArchive::ThrowIfClosed() const
{
    if (!m_pFile)
        AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    ThrowIfClosed();
    BYTE* pOut = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nMax) {
        if (m_nCur == m_nMax) {
            UINT nLeft = nMax - nDone;
            if (nLeft >= m_buffer.size()) {
                // Large reads go straight to the file.
                UINT nRead = m_pFile->Read(pOut + nDone, nLeft);
                if (nRead == 0)
                    break;
                nDone += nRead;
                continue;
            }
            m_nCur = 0;
            m_nMax = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_nMax == 0)
                break;
        }
        size_t nCopy = std::min<size_t>(nMax - nDone, m_nMax - m_nCur);
        std::memcpy(pOut + nDone, m_buffer.data() + m_nCur, nCopy);
        m_nCur += nCopy;
        nDone += static_cast<UINT>(nCopy);
    }
    return nDone;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        AfxThrowArchiveException(CArchiveException::endOfFile, m_strFileName);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    ThrowIfClosed();
    if (m_nCur + nMax > m_buffer.size()) {
        Flush();
        if (nMax >= m_buffer.size()) {
            m_pFile->Write(lpBuf, nMax);
            return;
        }
    }
    std::memcpy(m_buffer.data() + m_nCur, lpBuf, nMax);
    m_nCur += nMax;
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring()) {
        if (m_nCur > 0)
            m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_nCur));
        m_nCur = 0;
    } else {
        if (m_nMax > m_nCur)
            m_pFile->Seek(-static_cast<LONGLONG>(m_nMax - m_nCur), CFile::current);
        m_nCur = m_nMax = 0;
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nCur = m_nMax = 0;
}

// ---------------------------------------------------------------------------------------------
// Objects.

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (!pClassRef || pClassRef->m_wSchema == 0xFFFF)
        AfxThrowNotSupportedException();   // only serialisable classes have an archive form
    if (auto it = m_storedClasses.find(pClassRef); it != m_storedClasses.end()) {
        DWORD nClassIndex = it->second;
        if (nClassIndex < wBigObjectTag)
            *this << static_cast<WORD>(wClassTag | nClassIndex);
        else
            *this << wBigObjectTag << (dwBigClassTag | nClassIndex);
        return;
    }
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    *this << wNewClassTag;
    pClassRef->Store(*this);
    m_storedClasses[pClassRef] = m_nMapCount++;
}

void CArchive::WriteObject(const CObject* pOb)
{
    if (IsLoading())
        AfxThrowArchiveException(CArchiveException::readOnly, m_strFileName);
    if (!pOb) {
        *this << wNullTag;
        return;
    }
    if (auto it = m_storedObjects.find(pOb); it != m_storedObjects.end()) {
        DWORD nObIndex = it->second;
        if (nObIndex < wBigObjectTag)
            *this << static_cast<WORD>(nObIndex);
        else
            *this << wBigObjectTag << nObIndex;
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    if (m_nMapCount >= nMaxMapCount)
        AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
    // Numbered before its contents, so that the object can refer to itself.
    m_storedObjects[pOb] = m_nMapCount++;
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    if (IsStoring())
        AfxThrowArchiveException(CArchiveException::writeOnly, m_strFileName);
    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == wBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & wClassTag) << 16) | (wTag & ~wClassTag);

    if (!(obTag & dwBigClassTag)) {
        // An object tag where only a class may stand.
        if (!pObTag)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema;
    if (wTag == wNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (!pClassRef)
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        if ((pClassRef->m_wSchema & ~VERSIONABLE_SCHEMA) != nSchema &&
            !(pClassRef->m_wSchema & VERSIONABLE_SCHEMA))
            AfxThrowArchiveException(CArchiveException::badSchema, m_strFileName);
        if (m_loaded.size() >= nMaxMapCount)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        m_loaded.push_back({pClassRef, nSchema, nullptr});
    } else {
        DWORD nClassIndex = obTag & ~dwBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loaded.size() || !m_loaded[nClassIndex].pClass)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        pClassRef = m_loaded[nClassIndex].pClass;
        nSchema = m_loaded[nClassIndex].nSchema;
    }

    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    if (pSchema)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag)
        *pObTag = obTag;
    return pClassRef;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef, &m_nObjectSchema);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);

    if (!pClassRef) {
        if (obTag == wNullTag)
            return nullptr;
        if (obTag >= m_loaded.size() || !m_loaded[obTag].pObject)
            AfxThrowArchiveException(CArchiveException::badIndex, m_strFileName);
        CObject* pOb = m_loaded[obTag].pObject;
        if (pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
            AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
        return pOb;
    }

    CObject* pOb = pClassRef->CreateObject();
    if (!pOb)
        AfxThrowArchiveException(CArchiveException::badClass, m_strFileName);
    size_t nIndex = m_loaded.size();
    m_loaded.push_back({nullptr, 0, pOb});

    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // Nobody will own the half-read object.
        m_loaded[nIndex].pObject = nullptr;
        delete pOb;
        m_nObjectSchema = nSchemaSave;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    return pOb;
}

// ---------------------------------------------------------------------------------------------
// Strings and object pointers.

CArchive& operator<<(CArchive& ar, const CString& str)
{
    WriteStringLength(ar, static_cast<ULONGLONG>(str.GetLength()));
    ar.Write(str.GetString(), static_cast<UINT>(str.GetLength()) * sizeof(wchar_t));
    return ar;
}

CArchive& operator<<(CArchive& ar, LPCWSTR psz)
{
    return ar << CString(psz);
}

CArchive& operator>>(CArchive& ar, CString& str)
{
    bool bWide;
    ULONGLONG nLength = ReadStringLength(ar, bWide, ar.m_strFileName);
    if (nLength > static_cast<ULONGLONG>(INT_MAX))
        AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    if (bWide) {
        std::wstring text;
        ReadCharacters(ar, text, nLength, ar.m_strFileName);
        str = CString(text.c_str(), static_cast<int>(text.size()));
    } else {
        std::string text;
        ReadCharacters(ar, text, nLength, ar.m_strFileName);
        str = CString(text.c_str(), static_cast<int>(text.size()));
    }
    return ar;
}

CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}
