#include "app/frame/PasswordSection.h"

#include "app/config/QXTree.h"
#include "app/frame/ConfigFormat.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/Messages.h"

#include <cstring>

namespace {

// A copy of the master-password data that is wiped when it goes.
struct WipedCopy {
    explicit WipedCopy(const KEY_PW_DATA_EX& from) { std::memcpy(&data, &from, sizeof data); }
    ~WipedCopy() { ::SecureZeroMemory(&data, sizeof data); }
    KEY_PW_DATA_EX data;
};

} // namespace

BOOL ReadKeyBlockSection(HWND owner, XmlTree* tree, const KEY_PW_DATA_EX& master, KPWD& keyBlock,
                         bool* savedWithoutPassword)
{
    if (savedWithoutPassword)
        *savedWithoutPassword = false;
    XmlTree* root = GetConfigRoot(tree);
    CheckConfigFormat(root != nullptr);
    XmlTree* section = FindPasswordSection(root);
    if (!section || !ReadKeyBlockData(section, keyBlock.data))
        return FALSE;

    WipedCopy working(master);
    if (dkpwd(&keyBlock, working.data.password, &keyBlock))
        return TRUE;
    // Saved while the console ran without a master password (its first question cancelled):
    // such a block keeps no secret, and the password set since is not "another" one.
    if (working.data.password[0] && dkpwd(&keyBlock, L"", &keyBlock)) {
        if (savedWithoutPassword)
            *savedWithoutPassword = true;
        return TRUE;
    }
    for (;;) {
        const int answer = MsgById(owner, MB_YESNOCANCEL | MB_ICONEXCLAMATION, kMsgDifferentPassword);
        if (answer == IDNO) {
            ::SecureZeroMemory(&keyBlock, sizeof keyBlock);
            return TRUE;
        }
        if (answer != IDYES)
            return FALSE;
        working.data.kpwd = keyBlock;
        if (!VerifyAdminPW(owner, nullptr, qx::core::kMsgEnterSavedPassword, &working.data, 0))
            return FALSE;
        if (dkpwd(&keyBlock, working.data.password, &keyBlock))
            return TRUE;
    }
}

BOOL WriteKeyBlockSection(XmlTree* tree, const KEY_PW_DATA_EX& master, KPWD& keyBlock)
{
    XmlTree* root = GetConfigRoot(tree);
    CheckConfigFormat(root != nullptr);
    KPWD sealed;
    const BOOL ok = ekpwd(&master.kpwd, master.password, &sealed);
    if (ok) {
        XmlTree* section = AddPasswordSection(root);
        AddKeyBlockData(section, sealed.data);
    }
    ::SecureZeroMemory(&sealed, sizeof sealed);
    keyBlock = master.kpwd;
    return ok;
}
