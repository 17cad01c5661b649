#include "views/folders/AdminViewFolders.h"

#include "app/wizard/ProtectionWizard.h"

// Until the protection wizard is wired to the tree's items these apply nothing.
BOOL CAdminViewFolders::SetPasswords(HTREEITEM, FolderItemData*, int, UINT)
{
    return FALSE;
}

BOOL CAdminViewFolders::RunPasswordWizard(HTREEITEM, FolderItemData*, int, UINT)
{
    return FALSE;
}

BOOL CAdminViewFolders::Restrict(HTREEITEM, FolderItemData*, int)
{
    return FALSE;
}
