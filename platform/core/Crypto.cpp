#include "platform/core/Crypto.h"

#include <bcrypt.h>

#include <cwchar>
#include <vector>

namespace qx::core::crypto {

namespace {

// An algorithm provider opened for one operation and closed with it.
class Algorithm {
public:
    Algorithm(const wchar_t* id, ULONG flags) {
        if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&handle_, id, nullptr, flags)))
            handle_ = nullptr;
    }
    ~Algorithm() {
        if (handle_)
            ::BCryptCloseAlgorithmProvider(handle_, 0);
    }
    Algorithm(const Algorithm&) = delete;
    Algorithm& operator=(const Algorithm&) = delete;
    BCRYPT_ALG_HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    BCRYPT_ALG_HANDLE handle_ = nullptr;
};

class SymmetricKey {
public:
    ~SymmetricKey() {
        if (handle_)
            ::BCryptDestroyKey(handle_);
    }
    BCRYPT_KEY_HANDLE* put() { return &handle_; }
    BCRYPT_KEY_HANDLE get() const { return handle_; }

private:
    BCRYPT_KEY_HANDLE handle_ = nullptr;
};

PUCHAR Bytes(const void* p) { return static_cast<PUCHAR>(const_cast<void*>(p)); }

} // namespace

bool Pbkdf2Sha256(const void* password, size_t passwordSize, const void* salt, size_t saltSize,
                  ULONGLONG iterations, BYTE* out, size_t outSize) {
    Algorithm hmac(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    if (!hmac)
        return false;
    // CNG refuses a null pointer even for an empty password, so point at a dummy byte.
    BYTE empty = 0;
    return BCRYPT_SUCCESS(::BCryptDeriveKeyPBKDF2(
        hmac.get(), passwordSize ? Bytes(password) : &empty, static_cast<ULONG>(passwordSize),
        saltSize ? Bytes(salt) : &empty, static_cast<ULONG>(saltSize), iterations, out,
        static_cast<ULONG>(outSize), 0));
}

bool HmacSha256(const void* key, size_t keySize, const void* data, size_t dataSize, BYTE out[32]) {
    Algorithm hmac(BCRYPT_SHA256_ALGORITHM, BCRYPT_ALG_HANDLE_HMAC_FLAG);
    if (!hmac)
        return false;
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (!BCRYPT_SUCCESS(::BCryptCreateHash(hmac.get(), &hash, nullptr, 0, Bytes(key),
                                           static_cast<ULONG>(keySize), 0)))
        return false;
    bool ok = BCRYPT_SUCCESS(::BCryptHashData(hash, Bytes(data), static_cast<ULONG>(dataSize), 0)) &&
              BCRYPT_SUCCESS(::BCryptFinishHash(hash, out, 32, 0));
    ::BCryptDestroyHash(hash);
    return ok;
}

bool AesCbc(bool encrypt, const BYTE key[32], const BYTE iv[16], BYTE* data, size_t size) {
    if (size % kAesBlock != 0)
        return false;
    Algorithm aes(BCRYPT_AES_ALGORITHM, 0);
    if (!aes)
        return false;
    if (!BCRYPT_SUCCESS(::BCryptSetProperty(aes.get(), BCRYPT_CHAINING_MODE,
                                            Bytes(BCRYPT_CHAIN_MODE_CBC),
                                            sizeof(BCRYPT_CHAIN_MODE_CBC), 0)))
        return false;
    SymmetricKey handle;
    if (!BCRYPT_SUCCESS(::BCryptGenerateSymmetricKey(aes.get(), handle.put(), nullptr, 0,
                                                     Bytes(key), 32, 0)))
        return false;
    // CNG updates the vector it is given, so work on a copy.
    BYTE chain[kAesBlock];
    memcpy(chain, iv, sizeof chain);
    ULONG done = 0;
    const ULONG n = static_cast<ULONG>(size);
    NTSTATUS status = encrypt
        ? ::BCryptEncrypt(handle.get(), data, n, nullptr, chain, sizeof chain, data, n, &done, 0)
        : ::BCryptDecrypt(handle.get(), data, n, nullptr, chain, sizeof chain, data, n, &done, 0);
    ::SecureZeroMemory(chain, sizeof chain);
    return BCRYPT_SUCCESS(status) && done == n;
}

bool RandomBytes(BYTE* out, size_t size) {
    return BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, out, static_cast<ULONG>(size),
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG));
}

bool ConstantTimeEqual(const void* a, const void* b, size_t size) {
    const BYTE* x = static_cast<const BYTE*>(a);
    const BYTE* y = static_cast<const BYTE*>(b);
    BYTE diff = 0;
    for (size_t i = 0; i < size; ++i)
        diff |= static_cast<BYTE>(x[i] ^ y[i]);
    return diff == 0;
}

} // namespace qx::core::crypto

namespace {

// Folder-password hashes must match what the driver computes for a typed password, so the salt
// and the work factor are fixed for the product; they are not secrets.
constexpr char kFolderHashSalt[] = "Tavelor.Quorvex.FolderPassword.v1";
constexpr ULONGLONG kFolderHashIterations = 100000;

bool RunCipher(bool encrypt, const BYTE iv[16], const BYTE key[32], BYTE data[128]) {
    if (!iv || !key || !data)
        return false;
    // Work on a copy so a failure leaves the caller's data as it was.
    BYTE work[128];
    memcpy(work, data, sizeof work);
    bool ok = qx::core::crypto::AesCbc(encrypt, key, iv, work, sizeof work);
    if (ok)
        memcpy(data, work, sizeof work);
    ::SecureZeroMemory(work, sizeof work);
    return ok;
}

} // namespace

BOOL CalcFolderPWHash(BYTE hash[32], const wchar_t* text) {
    if (!hash)
        return FALSE;
    const wchar_t* t = text ? text : L"";
    bool ok = qx::core::crypto::Pbkdf2Sha256(t, wcslen(t) * sizeof(wchar_t), kFolderHashSalt,
                                             sizeof kFolderHashSalt - 1, kFolderHashIterations,
                                             hash, 32);
    if (!ok)
        memset(hash, 0, 32);
    return ok ? TRUE : FALSE;
}

BOOL EncryptData(const BYTE iv[16], const BYTE key[32], BYTE data[128]) {
    return RunCipher(true, iv, key, data) ? TRUE : FALSE;
}

BOOL DecryptData(const BYTE iv[16], const BYTE key[32], BYTE data[128]) {
    return RunCipher(false, iv, key, data) ? TRUE : FALSE;
}
