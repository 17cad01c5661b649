// The account name of a user picked in the system's user and group picker, from the object's
// ADs path. Two forms are known:
//   WinNT://AUTHORITY/NAME            a domain's account (or, when AUTHORITY is this computer,
//                                     one of its local accounts)
//   WinNT://DOMAIN/COMPUTER/NAME      a local account of COMPUTER, a member of DOMAIN or of a
//                                     workgroup: the account is COMPUTER\NAME
// A local account of this computer is its bare name; any other is AUTHORITY\NAME. Every other
// form gives no name, so the caller can refuse it rather than trust an account that is not the
// one picked.
#pragma once

#include <optional>
#include <string>

std::optional<std::wstring> AccountNameFromAdsPath(const std::wstring& adsPath, const std::wstring& computerName);

// This computer's name, read once.
const std::wstring& ThisComputerName();
