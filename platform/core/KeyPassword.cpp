#include "platform/core/KeyPassword.h"

#include "platform/core/CoreMessages.h"
#include "platform/core/Crypto.h"
#include "platform/core/KeyDerivationCache.h"
#include "platform/core/MasterKeyDerivation.h"
#include "platform/core/Messages.h"
#include "platform/core/PasswordPrompt.h"
#include "platform/core/ProductKeys.h"
#include "platform/util/RegKey.h"

#include <atomic>
#include <cwchar>

namespace {

namespace crypto = qx::core::crypto;

constexpr size_t kSaltSize = 16;
constexpr size_t kCipherOffset = 16;
constexpr size_t kCipherSize = 48;  // bytes 16-63
constexpr size_t kTagOffset = 64;
constexpr size_t kTagSize = 16;
constexpr ULONGLONG kIterations = qx::core::kMasterKeyIterations;
constexpr char kLabel[] = "Tavelor.Quorvex.KeyBlock.v1";
constexpr int kMaxAttempts = 5;

// Keys for one block and one password: cipher key, MAC key, initial vector.
struct BlockKeys {
    BYTE cipher[32];
    BYTE mac[32];
    BYTE iv[16];
    ~BlockKeys() { ::SecureZeroMemory(this, sizeof *this); }
};

// The password as the keys are derived from it: at most kMaxMasterPasswordChars characters.
struct PasswordText {
    explicit PasswordText(const wchar_t* password)
        : text(password ? password : L""), chars(wcsnlen(text, kMaxMasterPasswordChars)) {}
    const wchar_t* text;
    size_t chars;
};

// The secret that one PBKDF2 run gives, wiped when it goes.
struct Secret {
    BYTE bytes[qx::core::kDerivedSecretSize];
    ~Secret() { ::SecureZeroMemory(bytes, sizeof bytes); }
};

std::atomic<unsigned long long> g_derivations{0};

// The slow step, paid once per password try that the cache cannot answer.
bool DeriveSecret(const BYTE salt[kSaltSize], const PasswordText& password, Secret& secret) {
    BYTE saltAndLabel[kSaltSize + sizeof kLabel - 1];
    memcpy(saltAndLabel, salt, kSaltSize);
    memcpy(saltAndLabel + kSaltSize, kLabel, sizeof kLabel - 1);
    ++g_derivations;
    return crypto::Pbkdf2Sha256(password.text, password.chars * sizeof(wchar_t), saltAndLabel,
                                sizeof saltAndLabel, kIterations, secret.bytes, sizeof secret.bytes);
}

// The three keys are expanded from the one secret with HMAC, so the work factor is paid once
// per password try.
bool ExpandKeys(const Secret& secret, BlockKeys& keys) {
    BYTE iv[32];
    bool ok = crypto::HmacSha256(secret.bytes, sizeof secret.bytes, "cipher", 6, keys.cipher) &&
              crypto::HmacSha256(secret.bytes, sizeof secret.bytes, "mac", 3, keys.mac) &&
              crypto::HmacSha256(secret.bytes, sizeof secret.bytes, "iv", 2, iv);
    memcpy(keys.iv, iv, sizeof keys.iv);
    ::SecureZeroMemory(iv, sizeof iv);
    return ok;
}

bool Tag(const BlockKeys& keys, const BYTE* block, BYTE out[kTagSize]) {
    BYTE full[32];
    bool ok = crypto::HmacSha256(keys.mac, sizeof keys.mac, block, kTagOffset, full);
    memcpy(out, full, kTagSize);
    ::SecureZeroMemory(full, sizeof full);
    return ok;
}

// Checks the block's tag under the keys of secret and deciphers it in place, tag cleared; the
// block stays as it was when the tag does not fit.
bool OpenBlock(const Secret& secret, KPWD& block) {
    KPWD work = block;
    BlockKeys keys;
    BYTE tag[kTagSize];
    bool ok = ExpandKeys(secret, keys) && Tag(keys, work.data, tag) &&
              crypto::ConstantTimeEqual(tag, work.data + kTagOffset, kTagSize) &&
              crypto::AesCbc(false, keys.cipher, keys.iv, work.data + kCipherOffset, kCipherSize);
    if (ok) {
        memset(work.data + kTagOffset, 0, kTagSize);
        block = work;
    }
    ::SecureZeroMemory(&work, sizeof work);
    ::SecureZeroMemory(tag, sizeof tag);
    return ok;
}

// The process's copy of the master-password data (SetKeyPW).
KEY_PW_DATA_EX g_keyPW;
bool g_keyPWSet = false;

void Wipe(void* p, size_t size) { ::SecureZeroMemory(p, size); }

bool IsMasterSet(const KEY_PW_DATA_EX* data) {
    return !check_bytes_zero(data->kpwd.data + 32, 32);
}

bool SamePassword(const wchar_t* a, const wchar_t* b) {
    wchar_t x[kMaxMasterPasswordChars + 1] = {}, y[kMaxMasterPasswordChars + 1] = {};
    wcsncpy(x, a, kMaxMasterPasswordChars);
    wcsncpy(y, b, kMaxMasterPasswordChars);
    bool same = crypto::ConstantTimeEqual(x, y, sizeof x);
    Wipe(x, sizeof x);
    Wipe(y, sizeof y);
    return same;
}

// A password buffer that wipes itself.
struct PasswordBuffer {
    wchar_t text[kMaxMasterPasswordChars + 1] = {};
    ~PasswordBuffer() { Wipe(text, sizeof text); }
};

bool Ask(HWND owner, const wchar_t* name, int messageNumber, PasswordBuffer& buffer) {
    std::wstring prompt = qx::core::MessageText(messageNumber);
    return qx::core::AskPassword(owner, name, prompt.c_str(), buffer.text, kMaxMasterPasswordChars);
}

std::optional<KPWD> ReadStoredBlock() {
    RegKey key(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeRead);
    KPWD block;
    if (!key.IsReady() || key.GetBinSize(qx::core::kMasterKeyValue) != sizeof block.data ||
        key.GetBin(qx::core::kMasterKeyValue, block.data, sizeof block.data) != sizeof block.data)
        return std::nullopt;
    return block;
}

} // namespace

BOOL check_bytes_zero(const void* data, size_t size) {
    const BYTE* p = static_cast<const BYTE*>(data);
    for (size_t i = 0; i < size; ++i)
        if (p[i])
            return FALSE;
    return TRUE;
}

BOOL ekpwd(const KPWD* in, const wchar_t* password, KPWD* out) {
    if (!in || !out)
        return FALSE;
    KPWD work = *in;
    const PasswordText text(password);
    Secret secret;
    bool ok = qx::core::FindDerivedSecret(work.data, text.text, text.chars, secret.bytes);
    if (!ok) {
        ok = DeriveSecret(work.data, text, secret);
        if (ok)
            qx::core::KeepDerivedSecret(work.data, text.text, text.chars, secret.bytes);
    }
    BlockKeys keys;
    ok = ok && ExpandKeys(secret, keys) &&
         crypto::AesCbc(true, keys.cipher, keys.iv, work.data + kCipherOffset, kCipherSize) &&
         Tag(keys, work.data, work.data + kTagOffset);
    if (ok)
        *out = work;
    Wipe(&work, sizeof work);
    return ok ? TRUE : FALSE;
}

BOOL dkpwd(const KPWD* in, const wchar_t* password, KPWD* out) {
    if (!in || !out)
        return FALSE;
    KPWD work = *in;
    const PasswordText text(password);
    Secret secret;
    bool ok = qx::core::FindDerivedSecret(work.data, text.text, text.chars, secret.bytes) &&
              OpenBlock(secret, work);
    // A refusal always costs the full derivation, kept secret or not, so a wrong password is
    // answered no sooner than it would be without the cache. Only a secret that opened the block
    // is kept: a wrong password tried again costs the same again.
    if (!ok) {
        ok = DeriveSecret(work.data, text, secret) && OpenBlock(secret, work);
        if (ok)
            qx::core::KeepDerivedSecret(work.data, text.text, text.chars, secret.bytes);
    }
    if (ok)
        *out = work;
    Wipe(&work, sizeof work);
    return ok ? TRUE : FALSE;
}

namespace qx::core {

unsigned long long KeyBlockDerivations() {
    return g_derivations.load();
}

bool CreateKeyBlock(KPWD* out) {
    KPWD block = {};
    bool ok = crypto::RandomBytes(block.data, kTagOffset) && !check_bytes_zero(block.data + 32, 32);
    if (ok)
        *out = block;
    Wipe(&block, sizeof block);
    return ok;
}

} // namespace qx::core

BOOL CheckMasterPW(HWND owner, void* /*reserved*/, KEY_PW_DATA_EX* data) {
    if (!data)
        return FALSE;
    Wipe(data, sizeof *data);
    std::optional<KPWD> stored = ReadStoredBlock();
    if (!stored)
        return TRUE;  // no master password yet: the console asks for one later
    BOOL result = FALSE;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        PasswordBuffer password;
        if (!Ask(owner, L"MasterPassword", qx::core::kMsgEnterMasterPassword, password))
            break;
        KPWD plain;
        if (dkpwd(&*stored, password.text, &plain)) {
            data->kpwd = plain;
            wcsncpy(data->password, password.text, kMaxMasterPasswordChars);
            Wipe(&plain, sizeof plain);
            result = TRUE;
            break;
        }
        Msg(owner, MB_OK | MB_ICONSTOP,
            attempt + 1 < kMaxAttempts ? qx::core::kMsgWrongPassword : qx::core::kMsgTooManyAttempts);
    }
    Wipe(&*stored, sizeof(KPWD));
    return result;
}

void SetKeyPW(const KEY_PW_DATA_EX* data) {
    if (!data) {
        ClearKeyPW();
        return;
    }
    g_keyPW = *data;
    g_keyPWSet = true;
}

void ClearKeyPW() {
    Wipe(&g_keyPW, sizeof g_keyPW);
    g_keyPWSet = false;
    qx::core::ForgetDerivedSecret();
}

BOOL ChangeAdminPW(HWND owner, KEY_PW_DATA_EX* data) {
    if (!data)
        return FALSE;
    const bool wasSet = IsMasterSet(data);
    if (wasSet) {
        bool verified = false;
        for (int attempt = 0; attempt < kMaxAttempts && !verified; ++attempt) {
            PasswordBuffer old;
            if (!Ask(owner, L"OldMasterPassword", qx::core::kMsgEnterOldPassword, old))
                return FALSE;
            verified = SamePassword(old.text, data->password);
            if (!verified)
                Msg(owner, MB_OK | MB_ICONSTOP, qx::core::kMsgWrongPassword);
        }
        if (!verified)
            return FALSE;
    }
    PasswordBuffer fresh;
    for (;;) {
        if (!Ask(owner, L"NewMasterPassword", qx::core::kMsgEnterNewPassword, fresh))
            return FALSE;
        if (!fresh.text[0]) {
            Msg(owner, MB_OK | MB_ICONEXCLAMATION, qx::core::kMsgPasswordEmpty);
            continue;
        }
        PasswordBuffer confirm;
        if (!Ask(owner, L"ConfirmMasterPassword", qx::core::kMsgConfirmNewPassword, confirm))
            return FALSE;
        if (SamePassword(fresh.text, confirm.text))
            break;
        Msg(owner, MB_OK | MB_ICONEXCLAMATION, qx::core::kMsgPasswordsDiffer);
    }
    // The keys of the old password go now; the new one's are kept by its encipherment below.
    qx::core::ForgetDerivedSecret();
    // The folder-text key stays when the password changes, so saved texts stay readable.
    KPWD plain;
    if (wasSet)
        plain = data->kpwd;
    else if (!qx::core::CreateKeyBlock(&plain))
        return FALSE;
    KPWD sealed;
    bool ok = ekpwd(&plain, fresh.text, &sealed) &&
              RegKey(HKEY_LOCAL_MACHINE, qx::core::kMachineKey, RegKey::modeWrite)
                  .PutBin(qx::core::kMasterKeyValue, sealed.data, sizeof sealed.data);
    if (ok) {
        Wipe(data, sizeof *data);
        data->kpwd = plain;
        wcsncpy(data->password, fresh.text, kMaxMasterPasswordChars);
        if (g_keyPWSet)
            g_keyPW = *data;
    } else {
        Msg(owner, MB_OK | MB_ICONSTOP, qx::core::kMsgPasswordSaveFailed);
    }
    Wipe(&plain, sizeof plain);
    return ok ? TRUE : FALSE;
}

BOOL VerifyAdminPW(HWND owner, void* /*reserved*/, int messageNumber, KEY_PW_DATA_EX* data,
                   int /*flags*/) {
    if (!data)
        return FALSE;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        PasswordBuffer password;
        if (!Ask(owner, L"VerifyPassword", messageNumber, password))
            return FALSE;
        KPWD probe;
        bool fits = dkpwd(&data->kpwd, password.text, &probe);
        Wipe(&probe, sizeof probe);
        if (fits) {
            Wipe(data->password, sizeof data->password);
            wcsncpy(data->password, password.text, kMaxMasterPasswordChars);
            return TRUE;
        }
        Msg(owner, MB_OK | MB_ICONSTOP,
            attempt + 1 < kMaxAttempts ? qx::core::kMsgWrongPassword : qx::core::kMsgTooManyAttempts);
    }
    return FALSE;
}

BOOL lkpwde(KPWD* out) {
    if (!out || !g_keyPWSet || !IsMasterSet(&g_keyPW))
        return FALSE;
    return ekpwd(&g_keyPW.kpwd, g_keyPW.password, out);
}
