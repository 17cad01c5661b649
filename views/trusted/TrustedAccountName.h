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

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

std::optional<std::wstring> AccountNameFromAdsPath(const std::wstring& adsPath, const std::wstring& computerName);

// What the system tells of an account, for a pick whose path is a directory's ("LDAP://...").
struct AccountLookups
{
    // The authority and the name of the account a SID names; false when it names none known.
    std::function<bool(const std::vector<BYTE>& sid, std::wstring& authority, std::wstring& name)> bySid;
    // "AUTHORITY\NAME" of the account a directory object's distinguished name names; nothing
    // when it cannot be told.
    std::function<std::optional<std::wstring>(const std::wstring& distinguishedName)> byDistinguishedName;
};
// The system's own: the account database by SID, the directory's name translation.
const AccountLookups& SystemAccountLookups();

// The account name of a picked user, as AccountNameFromAdsPath gives it; for any other path
// from the SID the picker fetched, or else from the directory name of an "LDAP://" path. A
// local account of this computer is its bare name, any other AUTHORITY\NAME; nothing when the
// account cannot be told.
std::optional<std::wstring> ResolvePickedAccount(const std::wstring& adsPath, const std::vector<BYTE>& sid,
                                                 const std::wstring& computerName, const AccountLookups& lookups);

// This computer's name, read once.
const std::wstring& ThisComputerName();
