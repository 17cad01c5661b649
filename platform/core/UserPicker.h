// The system's picker of users and groups (the directory object picker), and the walk over what
// it returns. Through the prompt layer (a question of the dialog kind with the id
// "PickUsersGroups") a test answers with one line per picked object: "class|ADs path|name".
#pragma once

#include <windows.h>
#include <objidl.h>
#include <objsel.h>

// flags 1: users and groups of this computer and its domain. On TRUE, picked receives the data
// object holding the selection, which the caller releases.
BOOL PickUsersGroups(HWND owner, int flags, IDataObject** picked, int joinStatus);

// Calls visit for every picked object, in order; the number of objects.
using PickedObjectProc = void (*)(const DS_SELECTION* object, void* context);
int ProcessSelectedObjects(IDataObject* picked, PickedObjectProc visit, void* context);
