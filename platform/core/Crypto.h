// Cryptographic primitives of the core library, all on the system's CNG provider (bcrypt.dll):
// folder-password hashing and the folder-password text cipher, plus the building blocks the key
// block uses (key derivation, HMAC, AES-CBC, random bytes).
#pragma once

#include <windows.h>

#include <cstddef>

// The 32-byte hash stored for a folder password: the same text always gives the same bytes.
BOOL CalcFolderPWHash(BYTE hash[32], const wchar_t* text);

// AES-256-CBC over exactly 128 bytes, in place, without padding; DecryptData restores what
// EncryptData made with the same vector and key. FALSE (data unchanged) when CNG fails.
BOOL EncryptData(const BYTE iv[16], const BYTE key[32], BYTE data[128]);
BOOL DecryptData(const BYTE iv[16], const BYTE key[32], BYTE data[128]);

namespace qx::core::crypto {

constexpr size_t kAesBlock = 16;

// PBKDF2 with HMAC-SHA256.
bool Pbkdf2Sha256(const void* password, size_t passwordSize, const void* salt, size_t saltSize,
                  ULONGLONG iterations, BYTE* out, size_t outSize);

// HMAC-SHA256 of data under key; out receives 32 bytes.
bool HmacSha256(const void* key, size_t keySize, const void* data, size_t dataSize, BYTE out[32]);

// AES-256 in CBC mode without padding; size must be a multiple of 16. In place allowed.
bool AesCbc(bool encrypt, const BYTE key[32], const BYTE iv[16], BYTE* data, size_t size);

// Bytes from the system's random number generator.
bool RandomBytes(BYTE* out, size_t size);

// Compares without leaking where the first difference is.
bool ConstantTimeEqual(const void* a, const void* b, size_t size);

} // namespace qx::core::crypto
