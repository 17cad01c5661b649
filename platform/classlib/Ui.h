// The window half of the class library: commands and message maps, windows, threads and the
// application, frames, documents, views and templates, menus, and (through Controls.h) dialogs,
// controls, bars and drawing.
#pragma once

#include "platform/classlib/CmdTarget.h"
#include "platform/classlib/CmdUI.h"
#include "platform/classlib/CommandIds.h"
#include "platform/classlib/Controls.h"
#include "platform/classlib/CommandLineInfo.h"
#include "platform/classlib/CreateContext.h"
#include "platform/classlib/DocManager.h"
#include "platform/classlib/DocTemplate.h"
#include "platform/classlib/Document.h"
#include "platform/classlib/FrameWnd.h"
#include "platform/classlib/ListView.h"
#include "platform/classlib/Menu.h"
#include "platform/classlib/MessageMap.h"
#include "platform/classlib/RecentFileList.h"
#include "platform/classlib/TreeCtrl.h"
#include "platform/classlib/TreeView.h"
#include "platform/classlib/View.h"
#include "platform/classlib/WaitCursor.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/WinThread.h"
#include "platform/classlib/Wnd.h"
