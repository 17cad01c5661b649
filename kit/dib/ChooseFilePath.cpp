#include "kit/dib/ChooseFilePath.h"

#include "platform/classlib/FileDialog.h"

BOOL ChooseFilePath(LPCSTR path, BOOL forOpening, LPCWSTR filter, CString& chosen)
{
    if (path && *path) {
        chosen = CString(path);
        return TRUE;
    }
    const DWORD flags = forOpening ? (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY) : (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    CFileDialog dialog(forOpening, nullptr, nullptr, flags, filter, nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    chosen = dialog.GetPathName();
    return !chosen.IsEmpty();
}
