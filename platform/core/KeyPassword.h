// The key block and the master password.
//
// The key block (KPWD, 80 bytes) ties a saved configuration to the master password. Its plain
// form is created here: bytes 0-15 a random salt, 16-31 random filler, 32-63 the key for folder
// password texts, 64-79 zero. Enciphered (ekpwd) it keeps the salt, holds bytes 16-63 under
// AES-256-CBC and ends with a 16-byte HMAC-SHA256 tag, so deciphering (dkpwd) recognises a wrong
// password instead of producing a wrong key. Keys are derived from the password with PBKDF2;
// the secret of the last salt and password that fitted is kept for the process
// (KeyDerivationCache.h), so the loads and saves of a session pay the derivation once. ClearKeyPW
// and ChangeAdminPW wipe it.
//
// The master-password data (KEY_PW_DATA_EX) is the plain key block followed by the master
// password's text. It lives only in memory; what is stored is the enciphered key block.
//
// The password questions go through the prompt layer as questions of the password kind, named
// "MasterPassword" (CheckMasterPW), "OldMasterPassword", "NewMasterPassword" and
// "ConfirmMasterPassword" (ChangeAdminPW) and "VerifyPassword" (VerifyAdminPW). The real dialog
// has the caption "Quorvex", the password edit box 100 and the buttons OK and Cancel.
#pragma once

#include <windows.h>

#include <cstddef>

struct KPWD {
    BYTE data[80];
};

struct KEY_PW_DATA_EX {
    KPWD kpwd;
    wchar_t password[65];
};
static_assert(sizeof(KPWD) == 80);
static_assert(sizeof(KEY_PW_DATA_EX) == 210);

// The longest master password, in characters.
constexpr size_t kMaxMasterPasswordChars = 64;

// Enciphers a plain key block under a password; in may be out. FALSE when CNG fails.
BOOL ekpwd(const KPWD* in, const wchar_t* password, KPWD* out);

// Deciphers an enciphered key block; in may be out. FALSE, with out unchanged, when the password
// does not fit the block.
BOOL dkpwd(const KPWD* in, const wchar_t* password, KPWD* out);

// Asks for the master password and fills data with the plain key block and the password. With no
// master password set, data is all zero and the result TRUE. FALSE when the user gives up.
BOOL CheckMasterPW(HWND owner, void* reserved, KEY_PW_DATA_EX* data);

// Keeps a copy of the master-password data for the key preparations of this process, until
// ClearKeyPW wipes it.
void SetKeyPW(const KEY_PW_DATA_EX* data);
void ClearKeyPW();

// Sets or changes the master password: asks for the current one when one is set, then twice for
// the new one, stores the enciphered key block and updates data. FALSE when cancelled or failed.
BOOL ChangeAdminPW(HWND owner, KEY_PW_DATA_EX* data);

// Asks for a password (prompt text: message number) until it deciphers data's key block; puts it
// into data's password text. FALSE when the user gives up; data is then unchanged.
BOOL VerifyAdminPW(HWND owner, void* reserved, int messageNumber, KEY_PW_DATA_EX* data, int flags);

// The current key block enciphered under the current master password (SetKeyPW), as a policy
// object carries it. 0 when no key password is set.
BOOL lkpwde(KPWD* out);

// TRUE when every byte is zero.
BOOL check_bytes_zero(const void* data, size_t size);

namespace qx::core {

// How many times this process has derived key-block keys from a password, the slow step that
// the kept secret saves.
unsigned long long KeyBlockDerivations();

// A new plain key block with fresh random salt and key.
bool CreateKeyBlock(KPWD* out);

// Where the enciphered key block of the master password is kept (HKLM).
constexpr wchar_t kMasterKeyValue[] = L"MasterKey";

} // namespace qx::core
