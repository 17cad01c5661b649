#include "platform/classlib/RecentFileList.h"

#include "platform/classlib/CmdUI.h"
#include "platform/classlib/WinApp.h"

CRecentFileList::CRecentFileList(UINT nStart, LPCWSTR lpszSection, LPCWSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nStart(nStart), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nMaxDisplayLength(nMaxDispLen), m_arrNames(static_cast<size_t>(nSize > 0 ? nSize : 0))
{
}

void CRecentFileList::Add(LPCWSTR lpszPathName)
{
    if (m_arrNames.empty() || !lpszPathName || !*lpszPathName)
        return;
    wchar_t full[MAX_PATH * 2] = {};
    DWORD length = ::GetFullPathNameW(lpszPathName, MAX_PATH * 2, full, nullptr);
    if (length == 0 || length >= MAX_PATH * 2)
        ::lstrcpynW(full, lpszPathName, MAX_PATH * 2);

    // The slot it moves out of (or the last one) makes room at the top.
    size_t slot = m_arrNames.size() - 1;
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        if (m_arrNames[i].CompareNoCase(full) == 0) {
            slot = i;
            break;
        }
    }
    for (size_t i = slot; i > 0; --i)
        m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = full;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    m_arrNames.emplace_back();
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        CString entry;
        entry.Format(m_strEntryFormat, static_cast<int>(i + 1));
        m_arrNames[i] = app->GetProfileString(m_strSectionName, entry, L"");
    }
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    // The section is written anew, so no stale entry stays behind.
    app->WriteProfileString(m_strSectionName, nullptr, nullptr);
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        if (m_arrNames[i].IsEmpty())
            continue;
        CString entry;
        entry.Format(m_strEntryFormat, static_cast<int>(i + 1));
        app->WriteProfileString(m_strSectionName, entry, m_arrNames[i]);
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_arrNames.empty() && !m_arrNames[0].IsEmpty());
}
