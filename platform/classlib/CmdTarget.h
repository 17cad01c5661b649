// CCmdTarget: the base of every object that takes part in command routing (windows, documents,
// templates, the application). Each class may have a message map: a static table of entries
// (built with the macros of platform/classlib/MessageMap.h) chained to its base class's table.
// An entry holds a small typed thunk that calls the member function with the message's cracked
// arguments, so no handler is ever called through a pointer of the wrong type.
#pragma once
#include <windows.h>

#include "platform/classlib/Object.h"

class CCmdTarget;
class CCmdUI;

#ifndef afx_msg
#define afx_msg
#endif

// Command codes of OnCmdMsg. A control notification is passed as MAKELONG(code, WM_COMMAND), a
// WM_NOTIFY code as MAKELONG(code, WM_NOTIFY), reflected ones with WM_REFLECT_BASE added.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Everything a thunk may need: the raw message, the routed command id and code, the extra
// pointer of OnCmdMsg (a CCmdUI* or an AFX_NOTIFY*), and where the message's result goes.
struct AFX_MSGCALL
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;
    int nCode = 0;
    void* pExtra = nullptr;
    LRESULT result = 0;
};

// Returns TRUE when the message counts as handled (for commands: routing stops).
using AFX_PMSG_THUNK = BOOL (*)(CCmdTarget* target, AFX_MSGCALL& call);

struct AFX_MSGMAP_ENTRY
{
    UINT nMessage;                 // window message; 0 ends the table
    UINT nCode;                    // notification code (16 bits) or CN_UPDATE_COMMAND_UI
    UINT nID;                      // first command or control id; 0 for window messages
    UINT nLastID;                  // last id of a range (nID for a single id)
    const UINT* pnRegistered;      // for ON_REGISTERED_MESSAGE: where the message's number is kept
    AFX_PMSG_THUNK pfn;
};

struct AFX_MSGMAP
{
    const AFX_MSGMAP* (PASCAL* pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// Filled by OnCmdMsg instead of calling the handler: used to ask whether a handler exists.
struct AFX_CMDHANDLERINFO
{
    CCmdTarget* pTarget;
    const AFX_MSGMAP_ENTRY* pEntry;
};

// The extra argument of OnCmdMsg for WM_NOTIFY.
struct AFX_NOTIFY
{
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP* PASCAL GetThisMessageMap(); \
    const AFX_MSGMAP* GetMessageMap() const override;

class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Looks nID up in the message map chain and calls the handler. With pHandlerInfo set, only
    // reports the handler found, calling nothing.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // The first entry of this object's map chain for the message, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

    // The wait cursor of the application (see CWaitCursor).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

protected:
    static const AFX_MSGMAP* PASCAL GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};
