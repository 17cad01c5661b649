#include "platform/core/KeyDerivationCache.h"

#include "platform/core/Crypto.h"

#include <cstring>
#include <type_traits>

namespace qx::core {

namespace {

namespace crypto = qx::core::crypto;

// What identifies a pair: the salt as it is, the password only as a keyed digest.
struct PairId {
    BYTE salt[kDerivedSaltSize];
    BYTE digest[32];
};

// A lock on the cache for one call. The lock needs no destruction, so the cache stays usable by
// whatever else runs while the process ends.
class Locked {
public:
    explicit Locked(SRWLOCK& lock) : lock_(lock) { ::AcquireSRWLockExclusive(&lock_); }
    ~Locked() { ::ReleaseSRWLockExclusive(&lock_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    SRWLOCK& lock_;
};

class DerivedSecretCache {
public:
    bool Find(const BYTE* salt, const wchar_t* password, size_t chars, BYTE* secret) {
        Locked lock(lock_);
        if (!held_ || !haveDigestKey_)
            return false;
        PairId id;
        bool found = Identify(salt, password, chars, id) &&
                     crypto::ConstantTimeEqual(&id, &heldId_, sizeof id);
        if (found)
            memcpy(secret, secret_, sizeof secret_);
        ::SecureZeroMemory(&id, sizeof id);
        return found;
    }

    void Keep(const BYTE* salt, const wchar_t* password, size_t chars, const BYTE* secret) {
        Locked lock(lock_);
        WipeHeld();
        if (!haveDigestKey_)
            haveDigestKey_ = crypto::RandomBytes(digestKey_, sizeof digestKey_);
        // Without a digest the pair could not be recognised safely: keep nothing.
        if (!haveDigestKey_ || !Identify(salt, password, chars, heldId_)) {
            WipeHeld();
            return;
        }
        memcpy(secret_, secret, sizeof secret_);
        held_ = true;
    }

    void Forget() {
        Locked lock(lock_);
        WipeHeld();
    }

    // At process end the digest key goes too; a later use draws a new one.
    void ForgetAll() {
        Locked lock(lock_);
        WipeHeld();
        ::SecureZeroMemory(digestKey_, sizeof digestKey_);
        haveDigestKey_ = false;
    }

private:
    bool Identify(const BYTE* salt, const wchar_t* password, size_t chars, PairId& id) const {
        memcpy(id.salt, salt, sizeof id.salt);
        return crypto::HmacSha256(digestKey_, sizeof digestKey_, password, chars * sizeof(wchar_t),
                                  id.digest);
    }

    void WipeHeld() {
        ::SecureZeroMemory(secret_, sizeof secret_);
        ::SecureZeroMemory(&heldId_, sizeof heldId_);
        held_ = false;
    }

    SRWLOCK lock_ = SRWLOCK_INIT;
    BYTE digestKey_[32] = {};
    bool haveDigestKey_ = false;
    PairId heldId_ = {};
    BYTE secret_[kDerivedSecretSize] = {};
    bool held_ = false;
};

static_assert(std::is_trivially_destructible_v<DerivedSecretCache>);

// One per process, with nothing to destroy; the wiper below clears it when the process ends.
DerivedSecretCache g_cache;

struct WipeAtProcessEnd {
    ~WipeAtProcessEnd() { g_cache.ForgetAll(); }
} g_wipeAtProcessEnd;

} // namespace

bool FindDerivedSecret(const BYTE salt[kDerivedSaltSize], const wchar_t* password,
                       size_t passwordChars, BYTE secret[kDerivedSecretSize]) {
    return salt && password && secret && g_cache.Find(salt, password, passwordChars, secret);
}

void KeepDerivedSecret(const BYTE salt[kDerivedSaltSize], const wchar_t* password,
                       size_t passwordChars, const BYTE secret[kDerivedSecretSize]) {
    if (salt && password && secret)
        g_cache.Keep(salt, password, passwordChars, secret);
}

void ForgetDerivedSecret() {
    g_cache.Forget();
}

} // namespace qx::core
