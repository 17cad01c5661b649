// The "Password" section: the key block, stored enciphered under the master password. Once
// deciphered at load it supplies the key (bytes 32 to 63) for the folder password texts.
#pragma once

#include <windows.h>

#include "platform/core/KeyPassword.h"

class XmlTree;

// UI string of the question asked when the block does not open with the current password.
constexpr int kMsgDifferentPassword = 42298;

// Reads and deciphers the key block into keyBlock. When the current master password does not
// open it, asks (42298): Yes asks for the password the file was saved with and tries again, No
// goes on with an all-zero block (folder password texts then load empty), Cancel fails. A block
// saved while no master password was set opens without a question; savedWithoutPassword then
// tells the caller to save the configuration again under the password set since. FALSE when
// loading must stop; throws the format exception for a tree without its root. The
// master-password data is never changed.
BOOL ReadKeyBlockSection(HWND owner, XmlTree* tree, const KEY_PW_DATA_EX& master, KPWD& keyBlock,
                         bool* savedWithoutPassword = nullptr);

// Writes the key block of master, enciphered under its password, as the "Password" section;
// keyBlock ends as the plain block, the key the folder section that follows enciphers with.
// FALSE when the block cannot be enciphered.
BOOL WriteKeyBlockSection(XmlTree* tree, const KEY_PW_DATA_EX& master, KPWD& keyBlock);
