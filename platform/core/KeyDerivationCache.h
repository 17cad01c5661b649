// The secret last derived from the master password for a key block, kept for this process.
//
// Every load deciphers the file's key block and every save enciphers it, each time with the same
// salt and the same master password, and the slow derivation (PBKDF2) would be paid for every
// one. The cache keeps one secret, for the last (salt, password) pair whose secret proved right.
// It never holds the password: the pair is recognised by the salt and a digest of the password
// under a key drawn at random for the process, compared in constant time, so the cache says
// nothing about a password that has not been through the full derivation before.
//
// The secret is wiped by Forget, when another pair takes its place, and at process end; it is
// never written anywhere.
#pragma once

#include <windows.h>

#include <cstddef>

namespace qx::core {

constexpr size_t kDerivedSaltSize = 16;
constexpr size_t kDerivedSecretSize = 32;

// Copies out the secret kept for this salt and password (passwordChars characters). FALSE when
// another pair, or none, is kept; secret is then untouched.
bool FindDerivedSecret(const BYTE salt[kDerivedSaltSize], const wchar_t* password,
                       size_t passwordChars, BYTE secret[kDerivedSecretSize]);

// Keeps the secret for this salt and password in place of what was kept before.
void KeepDerivedSecret(const BYTE salt[kDerivedSaltSize], const wchar_t* password,
                       size_t passwordChars, const BYTE secret[kDerivedSecretSize]);

// Wipes what is kept.
void ForgetDerivedSecret();

} // namespace qx::core
