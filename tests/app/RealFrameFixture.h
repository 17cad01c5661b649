// The console's main frame in-process for the app tests: the application with a fresh key block,
// its document template, and the frame and document a new document makes, on a folder view part
// the test gives; the views' tests have theirs in tests/views/ViewTestSupport.h.
#pragma once
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/common/MessagePump.h"

class CAdminApp;
class CAdminDoc;
class CMainFrame;
class FolderViewPart;

class RealFrameFixture : public ::testing::Test {
protected:
    // What the tests start from besides the frame.
    struct Start {
        bool driver = false;                   // the driver's state reset and the driver loaded
        const wchar_t* masterPassword = nullptr;
    };

    // From the test's SetUp: the application and its frame on `folders`.
    void MakeFrame(FolderViewPart& folders, Start start);
    // From the test's TearDown: the frame and the application gone, and what they left queued.
    void EndFrame();
    // Dispatches what is queued; a posted command `notedCommand` (when set) is noted in
    // notedPosted, and run or held as `noted` says.
    void Pump();

    CAdminApp* app = nullptr;
    CMainFrame* frame = nullptr;
    CAdminDoc* doc = nullptr;
    UINT notedCommand = 0;
    qx::test::NotedCommand noted = qx::test::NotedCommand::Held;
    bool notedPosted = false;

private:
    bool driver_ = false;
};
