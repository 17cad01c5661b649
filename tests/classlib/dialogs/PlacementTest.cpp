// The class library's modal windows open owned by their parent window and centred over it.
#include <gtest/gtest.h>

#include "platform/classlib/Dialog.h"
#include "platform/classlib/FileDialog.h"
#include "tests/classlib/dialogs/DialogTemplate.h"
#include "tests/common/ModalProbe.h"

namespace {

DialogTemplate CancelOnlyTemplate()
{
    DialogTemplate t(L"Placed");
    t.Control(L"BUTTON", IDCANCEL, L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 7, 7, 50, 14);
    return t;
}

TEST(ModalPlacement, DialogOpensCentredOverItsParent)
{
    qx::test::OffCentreOwner owner;
    DialogTemplate t = CancelOnlyTemplate();
    CDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(t.Get(), CWnd::FromHandle(owner.Handle())));
    qx::test::ModalProbe probe;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_NE(probe.Seen().window, nullptr) << "the dialog was never seen";
    EXPECT_EQ(probe.Seen().owner, owner.Handle());
    EXPECT_TRUE(qx::test::IsCentredOver(probe.Seen().rect, owner.Handle()));
}

TEST(ModalPlacement, OpenAndSaveAsOpenCentredOverTheirParent)
{
    for (BOOL open : {TRUE, FALSE}) {
        SCOPED_TRACE(open ? "Open" : "Save As");
        qx::test::OffCentreOwner owner(40, 30, 800, 560);   // larger than the file dialog
        CFileDialog dialog(open, L"txt", nullptr, OFN_HIDEREADONLY, L"Text (*.txt)|*.txt||",
                           CWnd::FromHandle(owner.Handle()));
        qx::test::ModalProbe probe;
        EXPECT_EQ(IDCANCEL, dialog.DoModal());
        ASSERT_NE(probe.Seen().window, nullptr) << "the file dialog was never seen";
        EXPECT_EQ(probe.Seen().owner, owner.Handle());
        EXPECT_TRUE(qx::test::IsCentredOver(probe.Seen().rect, owner.Handle()));
    }
}

} // namespace
