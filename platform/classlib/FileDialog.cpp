#include "platform/classlib/FileDialog.h"

#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"

namespace {

constexpr size_t FILE_BUFFER_SIZE = 32 * 1024;   // room for a multiple selection

// Positions of a multiple selection are offsets into the buffer, one past, so none is null.
POSITION ToPosition(size_t offset) { return reinterpret_cast<POSITION>(offset + 1); }
size_t FromPosition(POSITION pos) { return reinterpret_cast<size_t>(pos) - 1; }

} // namespace

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExt, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                         CWnd* parent, DWORD size, BOOL)
    : CCommonDialog(parent), m_bOpenFileDialog(openFileDialog), m_fileBuffer(FILE_BUFFER_SIZE, L'\0')
{
    m_ofn.lStructSize = size ? size : sizeof(m_ofn);
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = MAX_PATH;
    if (defaultExt) {
        m_strDefExt = defaultExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (fileName)
        ::lstrcpynW(m_fileBuffer.data(), fileName, static_cast<int>(m_fileBuffer.size()));
    if (filter) {
        // "Text|*.txt|All|*.*||" becomes the control's "Text\0*.txt\0All\0*.*\0\0".
        m_strFilter = filter;
        LPWSTR p = m_strFilter.GetBuffer();
        for (; *p; ++p)
            if (*p == L'|')
                *p = L'\0';
        m_strFilter.ReleaseBuffer(static_cast<int>(p - static_cast<LPCWSTR>(m_strFilter)));
        m_ofn.lpstrFilter = m_strFilter;
    }
}

void CFileDialog::SetChosenPath(const std::wstring& path)
{
    // Written as the dialog would: into the caller's buffer, zero-ended twice.
    if (!m_ofn.lpstrFile || m_ofn.nMaxFile < 2)
        return;
    std::fill(m_ofn.lpstrFile, m_ofn.lpstrFile + m_ofn.nMaxFile, L'\0');
    ::lstrcpynW(m_ofn.lpstrFile, path.c_str(), static_cast<int>(m_ofn.nMaxFile - 1));
    CString chosen(m_ofn.lpstrFile);
    int slash = std::max(chosen.ReverseFind(L'\\'), chosen.ReverseFind(L'/')) + 1;
    m_ofn.nFileOffset = static_cast<WORD>(slash);
    int dot = chosen.Mid(slash).ReverseFind(L'.');
    m_ofn.nFileExtension = static_cast<WORD>(dot >= 0 ? slash + dot + 1 : 0);
    if (m_ofn.lpstrFileTitle && m_ofn.nMaxFileTitle > 0)
        ::lstrcpynW(m_ofn.lpstrFileTitle, chosen.Mid(slash), static_cast<int>(m_ofn.nMaxFileTitle));
}

INT_PTR CFileDialog::DoModal()
{
    qx::prompt::Question question;
    question.kind = m_bOpenFileDialog ? qx::prompt::Kind::OpenFile : qx::prompt::Kind::SaveFile;
    question.text = m_ofn.lpstrFile ? m_ofn.lpstrFile : L"";
    if (m_ofn.lpstrTitle)
        question.caption = m_ofn.lpstrTitle;
    question.style = m_ofn.Flags;
    if (auto answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK || answer->text.empty())
            return IDCANCEL;
        SetChosenPath(answer->text);
        return IDOK;
    }

    m_ofn.hwndOwner = FindModalOwner();
    qx::prompt::CentredOnOwner centred;
    BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    // A multiple selection holds the folder first, then the names: the first file is the path.
    if (!m_ofn.lpstrFile)
        return CString();
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && m_ofn.nFileOffset > 0 && m_ofn.lpstrFile[m_ofn.nFileOffset - 1] == L'\0') {
        POSITION pos = GetStartPosition();
        return GetNextPathName(pos);
    }
    return CString(m_ofn.lpstrFile);
}

CString CFileDialog::GetFileName() const
{
    CString path = GetPathName();
    int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFolderPath() const
{
    CString path = GetPathName();
    int slash = std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
    return slash >= 0 ? path.Left(slash) : CString();
}

POSITION CFileDialog::GetStartPosition() const
{
    return m_ofn.lpstrFile && m_ofn.lpstrFile[0] ? ToPosition(0) : nullptr;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    size_t offset = FromPosition(pos);
    const wchar_t* buffer = m_ofn.lpstrFile;
    size_t firstLength = std::wcslen(buffer);
    bool multiple = (m_ofn.Flags & OFN_ALLOWMULTISELECT) && buffer[firstLength + 1] != L'\0';
    if (!multiple) {
        pos = nullptr;
        return CString(buffer);
    }
    // The first string is the folder; the names follow, each ended by a zero, the list by two.
    if (offset == 0)
        offset = firstLength + 1;
    CString name(buffer + offset);
    size_t next = offset + static_cast<size_t>(name.GetLength()) + 1;
    pos = buffer[next] ? ToPosition(next) : nullptr;
    CString folder(buffer);
    if (folder.GetLength() > 0 && folder[folder.GetLength() - 1] != L'\\')
        folder += L"\\";
    return folder + name;
}
