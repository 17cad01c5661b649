// CRecentFileList: the most recently used files, newest first, kept in the application's
// profile as "<section>\<entry format with 1, 2, ...>".
#pragma once
#include <windows.h>

#include <vector>

#include "platform/classlib/String.h"

class CCmdUI;

class CRecentFileList
{
public:
    CRecentFileList(UINT nStart, LPCWSTR lpszSection, LPCWSTR lpszEntryFormat, int nSize, int nMaxDispLen = 30);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    CString& operator[](int nIndex) { return m_arrNames.at(static_cast<size_t>(nIndex)); }

    // The file goes to the top (moved up when it is in the list already, compared ignoring case).
    virtual void Add(LPCWSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();
    // The menu item of the first file is enabled while the list holds a file.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    UINT m_nStart;
    CString m_strSectionName;
    CString m_strEntryFormat;
    int m_nMaxDisplayLength;

private:
    std::vector<CString> m_arrNames;
};
