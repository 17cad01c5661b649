#include "tools/bench/barewindow/Derivation.h"

#include <windows.h>
#include <bcrypt.h>

#include "platform/core/MasterKeyDerivation.h"

namespace qxbench {

void DeriveMasterKey() {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                      BCRYPT_ALG_HANDLE_HMAC_FLAG)))
        return;
    wchar_t password[] = L"bare window";
    UCHAR salt[32] = {};
    UCHAR secret[32];
    ::BCryptDeriveKeyPBKDF2(algorithm, reinterpret_cast<PUCHAR>(password), sizeof password - sizeof(wchar_t), salt,
                            sizeof salt, qx::core::kMasterKeyIterations, secret, sizeof secret, 0);
    ::BCryptCloseAlgorithmProvider(algorithm, 0);
}

} // namespace qxbench
