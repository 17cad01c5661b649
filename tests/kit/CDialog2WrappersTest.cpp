// The dialog base hands the right controls of its own dialogs to the core library's wrappers,
// only while it is being created or runs modally, and lays itself out right to left for a
// right-to-left language.
#include "kit/dialog/CDialog2.h"
#include "kit/dialog/MyCheckboxWndEx.h"
#include "kit/dialog/MyComboWndEx.h"
#include "kit/dialog/MyEditWndEx.h"
#include "kit/dialog/MyGroupboxWndEx.h"
#include "kit/dialog/MyTabWndEx.h"
#include "kit/dialog/WrappedControlKind.h"
#include "tests/kit/dialog_resources.h"
#include "platform/util/Lang.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeindex>
#include <vector>

namespace {

struct SeenWrapper
{
    std::type_index type;
    int controlId;
};

// Notes its wrappers while it is up (after whileOpen has run), then closes itself with OK.
class ProbeDialog : public CDialog2
{
public:
    using CDialog2::CDialog2;

    std::function<void(ProbeDialog&)> whileOpen;
    std::vector<SeenWrapper> seen;
    DWORD exStyle = 0;

    BOOL OnInitDialog() override
    {
        CDialog2::OnInitDialog();
        if (whileOpen)
            whileOpen(*this);
        seen = Wrappers(*this);
        exStyle = GetExStyle();
        PostMessage(WM_COMMAND, IDOK);
        return TRUE;
    }

    static std::vector<SeenWrapper> Wrappers(const CDialog2& dialog)
    {
        std::vector<SeenWrapper> result;
        for (int i = 0; i < dialog.GetWrapperCount(); ++i)
        {
            CSWnd* wrapper = dialog.GetWrapper(i);
            result.push_back({typeid(*wrapper), ::GetDlgCtrlID(wrapper->GetHwnd())});
        }
        return result;
    }
};

HWND CreateRuntimeEdit(HWND parent)
{
    return ::CreateWindowExW(0, L"Edit", L"", WS_CHILD, 0, 0, 50, 12, parent,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_TEST_RUNTIME_EDIT)),
                             ::GetModuleHandleW(nullptr), nullptr);
}

} // namespace

TEST(CDialog2Wrappers, TemplateControlsGetTheirWrappersInTemplateOrder)
{
    ProbeDialog dialog(IDD_TEST_ALL_CONTROLS, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);

    const std::vector<std::pair<std::type_index, int>> expected = {
        {typeid(MyCheckboxWndEx), IDC_TEST_CHECK}, {typeid(MyCheckboxWndEx), IDC_TEST_THREE_STATE},
        {typeid(MyGroupboxWndEx), IDC_TEST_GROUP}, {typeid(MyEditWndEx), IDC_TEST_EDIT},
        {typeid(MyComboWndEx), IDC_TEST_COMBO},    {typeid(MyTabWndEx), IDC_TEST_TAB},
    };
    ASSERT_EQ(dialog.seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_EQ(dialog.seen[i].type, expected[i].first) << "wrapper " << i;
        EXPECT_EQ(dialog.seen[i].controlId, expected[i].second) << "wrapper " << i;
    }

    // The wrappers outlive the window: a second run adds its own.
    EXPECT_EQ(dialog.GetWrapperCount(), 6);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetWrapperCount(), 12);
}

TEST(CDialog2Wrappers, ClassAndStyleChooseTheWrapper)
{
    struct Case
    {
        LPCWSTR className;
        DWORD style;
        WrappedControlKind kind;
    };
    const auto atom = [](WORD value) { return MAKEINTRESOURCEW(value); };
    const Case cases[] = {
        {atom(kButtonClassAtom), BS_CHECKBOX, WrappedControlKind::checkBox},
        {atom(kButtonClassAtom), BS_AUTOCHECKBOX | WS_TABSTOP, WrappedControlKind::checkBox},
        {atom(kButtonClassAtom), BS_3STATE, WrappedControlKind::checkBox},
        {atom(kButtonClassAtom), BS_AUTO3STATE, WrappedControlKind::checkBox},
        {atom(kButtonClassAtom), BS_GROUPBOX, WrappedControlKind::groupBox},
        {atom(kButtonClassAtom), BS_PUSHBUTTON, WrappedControlKind::none},
        {atom(kButtonClassAtom), BS_DEFPUSHBUTTON, WrappedControlKind::none},
        {atom(kButtonClassAtom), BS_RADIOBUTTON, WrappedControlKind::none},
        {atom(kButtonClassAtom), BS_AUTORADIOBUTTON, WrappedControlKind::none},
        {atom(kEditClassAtom), ES_AUTOHSCROLL, WrappedControlKind::edit},
        {atom(kComboBoxClassAtom), CBS_DROPDOWN, WrappedControlKind::comboBox},
        {L"BUTTON", BS_AUTOCHECKBOX, WrappedControlKind::checkBox},
        {L"edit", 0, WrappedControlKind::edit},
        {L"ComboBox", 0, WrappedControlKind::comboBox},
        {L"systabcontrol32", 0, WrappedControlKind::tab},
        {L"6.0.2600.2982!Edit", 0, WrappedControlKind::edit},
        {L"6.0.2600.2982!SysTabControl32", 0, WrappedControlKind::tab},
        {L"6.0.2600.2982!Button", BS_PUSHBUTTON, WrappedControlKind::none},
        {atom(0x0082), 0, WrappedControlKind::none},   // a static text's ordinal
        {L"ListBox", 0, WrappedControlKind::none},
        {L"SysListView32", 0, WrappedControlKind::none},
        {L"msctls_hotkey32", 0, WrappedControlKind::none},
        {nullptr, 0, WrappedControlKind::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrappedControlKindOf(c.className, c.style), c.kind)
            << (IS_INTRESOURCE(c.className) ? L"atom" : c.className) << " style " << c.style;
}

TEST(CDialog2Wrappers, NestedModalDialogKeepsItsOwnWrappersAndHandsBack)
{
    ProbeDialog outer(IDD_TEST_ONE_EDIT, nullptr);
    ProbeDialog inner(IDD_TEST_ONE_EDIT, nullptr);
    INT_PTR innerResult = 0;
    outer.whileOpen = [&](ProbeDialog& self) {
        inner.m_pParentWnd = &self;
        innerResult = inner.DoModal();
        // The outer dialog is current again and its run still has the hook.
        CreateRuntimeEdit(self.m_hWnd);
    };
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(innerResult, IDOK);

    ASSERT_EQ(inner.seen.size(), 1u);
    EXPECT_EQ(inner.seen[0].controlId, IDC_TEST_EDIT);
    ASSERT_EQ(outer.seen.size(), 2u);
    EXPECT_EQ(outer.seen[0].controlId, IDC_TEST_EDIT);
    EXPECT_EQ(outer.seen[1].controlId, IDC_TEST_RUNTIME_EDIT);
    EXPECT_EQ(outer.seen[1].type, std::type_index(typeid(MyEditWndEx)));
}

TEST(CDialog2Wrappers, ModelessDialogWrapsOnlyWhileItIsCreated)
{
    CDialog2 dialog(IDD_TEST_ONE_EDIT, nullptr);
    ASSERT_TRUE(dialog.Create(IDD_TEST_ONE_EDIT, nullptr));
    EXPECT_EQ(dialog.GetWrapperCount(), 1);

    ASSERT_NE(CreateRuntimeEdit(dialog.m_hWnd), nullptr);
    EXPECT_EQ(dialog.GetWrapperCount(), 1);

    // Nor does a plain window created after it, with it as parent, after a modal run elsewhere.
    ProbeDialog modal(IDD_TEST_ONE_EDIT, nullptr);
    EXPECT_EQ(modal.DoModal(), IDOK);
    ASSERT_NE(CreateRuntimeEdit(dialog.m_hWnd), nullptr);
    EXPECT_EQ(dialog.GetWrapperCount(), 1);
    dialog.DestroyWindow();
}

TEST(CDialog2Layout, RightToLeftFollowsTheLanguage)
{
    struct Case
    {
        bool rightToLeft;
        DWORD layout;
    };
    for (const Case c : {Case{true, WS_EX_LAYOUTRTL}, Case{false, 0}})
    {
        if (c.rightToLeft)
            ASSERT_TRUE(LoadLangBlock(nullptr, IDL_TEST_RTL_LANGUAGE));
        else
            UnloadLangBlock(nullptr, IDL_TEST_RTL_LANGUAGE);
        ASSERT_EQ(IsLangRTL(0) != FALSE, c.rightToLeft);

        ProbeDialog modal(IDD_TEST_ONE_EDIT, nullptr);
        EXPECT_EQ(modal.DoModal(), IDOK);
        EXPECT_EQ(modal.exStyle & WS_EX_LAYOUTRTL, c.layout) << "modal, rtl " << c.rightToLeft;

        CDialog2 modeless(IDD_TEST_ONE_EDIT, nullptr);
        ASSERT_TRUE(modeless.Create(IDD_TEST_ONE_EDIT, nullptr));
        EXPECT_EQ(modeless.GetExStyle() & WS_EX_LAYOUTRTL, c.layout) << "modeless, rtl " << c.rightToLeft;
        modeless.DestroyWindow();
    }
    UnloadLangBlock(nullptr, IDL_TEST_RTL_LANGUAGE);
}
