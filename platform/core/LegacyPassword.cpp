#include "platform/core/LegacyPassword.h"

#include "platform/core/Crypto.h"

UINT DlgPW::Encode_New(const wchar_t* text, WORD seed, WORD variant) {
    BYTE hash[32] = {};
    CalcFolderPWHash(hash, text);
    BYTE mixed[32];
    const WORD key[2] = {seed, variant};
    qx::core::crypto::HmacSha256(key, sizeof key, hash, sizeof hash, mixed);
    UINT value = static_cast<UINT>(mixed[0]) | static_cast<UINT>(mixed[1]) << 8 |
                 static_cast<UINT>(mixed[2]) << 16 | static_cast<UINT>(mixed[3]) << 24;
    ::SecureZeroMemory(hash, sizeof hash);
    ::SecureZeroMemory(mixed, sizeof mixed);
    return value ? value : 1;
}
