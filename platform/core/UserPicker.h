// The system's picker of users and groups (the directory object picker), and the walk over what
// it returns. The picker is asked for each object's SID besides its ADs path: a directory's path
// ("LDAP://CN=...") does not give the account name the way a "WinNT://" path does. Through the
// prompt layer (a question of the dialog kind with the id "PickUsersGroups") a test answers with
// one line per picked object: "class|ADs path|name", or "class|ADs path|name|SID" with the SID
// in its string form ("S-1-5-21-...").
#pragma once

#include <windows.h>
#include <objidl.h>
#include <objsel.h>

#include <vector>

// flags 1: users and groups of this computer and its domain. On TRUE, picked receives the data
// object holding the selection, which the caller releases.
BOOL PickUsersGroups(HWND owner, int flags, IDataObject** picked, int joinStatus);

// Calls visit for every picked object, in order; the number of objects.
using PickedObjectProc = void (*)(const DS_SELECTION* object, void* context);
int ProcessSelectedObjects(IDataObject* picked, PickedObjectProc visit, void* context);

// The SID the picker fetched for the object, in its binary form; empty when it fetched none.
std::vector<BYTE> PickedObjectSid(const DS_SELECTION* object);
