// The views' dialogs in every language: laid out by their own code, each text measured against
// its control with the dialog's font, no two controls on one accelerator letter that English
// keeps apart, and no text left with its English words.
#include "platform/core/TextFormat.h"
#include "platform/util/Lang.h"
#include "res/resource.h"
#include "tests/common/DialogFit.h"
#include "tests/common/LanguageTexts.h"
#include "views/copyuser/DlgCopyUser.h"
#include "views/copyuser/DlgCopyUserIds.h"
#include "views/filters/DlgFilterProp.h"
#include "views/filters/FiltersIds.h"
#include "views/findfolder/DlgFindFolder.h"
#include "views/options/DlgEditHotKey.h"
#include "views/options/DlgEditNum.h"
#include "views/options/OptionRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Look = std::function<void(HWND dialog, const std::string& where)>;

UINT FixedDrive(int)
{
    return DRIVE_FIXED;
}

template <typename Dialog>
void LookAt(Dialog& dialog, bool created, const std::string& name, const Look& look)
{
    if (!created)
        return;
    look(dialog.GetSafeHwnd(), name);
    dialog.DestroyWindow();
}

void VisitDialogs(const Look& look)
{
    {
        DlgFilterProp dialog;
        dialog.driveType = FixedDrive;
        LookAt(dialog, dialog.Create(IDD_FILTER_PROP), "filter properties", look);
    }
    for (int isFile : {0, 1}) {
        DlgFindFolder dialog;
        dialog.path = L"C:\\Quorvex Test Data\\A folder that is gone";
        dialog.isFile = isFile;
        LookAt(dialog, dialog.Create(IDD_FIND_FOLDER), "missing " + std::string(isFile ? "file" : "folder"), look);
    }
    {
        HWND window = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_POPUP | CBS_DROPDOWNLIST, 0, 0, 100, 100, nullptr,
                                        nullptr, ::GetModuleHandleW(nullptr), nullptr);
        CComboBox users;
        users.Attach(window);
        users.AddString(L"Default");
        users.AddString(L"alice");
        DlgCopyUser dialog;
        dialog.userCombo = &users;
        LookAt(dialog, dialog.Create(IDD_COPY_USER, nullptr), "copy restrictions", look);
        ::DestroyWindow(users.Detach());
    }
    {
        DlgEditHotKey dialog(nullptr);
        dialog.key = 'Q';
        dialog.modifiers = HOTKEYF_ALT;
        LookAt(dialog, dialog.Create(IDD_EDIT_HOTKEY), "hot key", look);
    }
    {
        const std::wstring prompt = qx::core::FormatText(GetLangString(42252), 1, 2147483647);
        DlgEditNum dialog(GetLangString(42234), prompt.c_str(), nullptr);
        dialog.value = 5;
        dialog.minValue = 1;
        dialog.maxValue = 2147483647;
        LookAt(dialog, dialog.Create(IDD_EDIT_NUM), "number", look);
    }
    {
        // The purge interval's prompt, with its range after the label, as the options view asks.
        const std::wstring prompt =
            qx::core::FormatText(L"%s (%d ... %d)", LabelWithoutAmpersand(42239).c_str(), 0, 32000);
        DlgEditNum dialog(GetLangString(42234), prompt.c_str(), nullptr);
        dialog.value = 24;
        dialog.maxValue = 32000;
        LookAt(dialog, dialog.Create(IDD_EDIT_NUM), "purge hours", look);
    }
}

class ViewDialogFit : public ::testing::Test {
protected:
    void TearDown() override { LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish); }
};

TEST_F(ViewDialogFit, EveryTextFitsItsControlInEveryLanguage)
{
    ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), kLangResEnglish));
    std::map<std::string, std::vector<std::pair<int, std::wstring>>> english, englishShown;
    VisitDialogs([&](HWND dialog, const std::string& where) {
        english[where] = qx::test::ControlTexts(dialog);
        englishShown[where] = qx::test::ShownTexts(dialog);
    });
    ASSERT_EQ(english.size(), 7u);
    for (int index = 0; index < GetLangCount(); ++index) {
        const LangInfo* language = GetLangInfo(index);
        ASSERT_TRUE(LoadLangBlock(::GetModuleHandleW(nullptr), language->resId));
        const std::set<std::wstring> ownTexts = qx::test::LoadedLanguageTexts();
        VisitDialogs([&](HWND dialog, const std::string& where) {
            const std::string place = std::to_string(language->resId) + " " + where;
            for (const std::string& line : qx::test::DialogFitProblems(dialog, place))
                ADD_FAILURE() << line;
            for (const std::string& line : qx::test::SharedAccelerators(dialog, place, &english[where]))
                ADD_FAILURE() << line;
            if (language->resId != kLangResEnglish)
                for (const std::string& line : qx::test::EnglishTexts(dialog, place, englishShown[where], ownTexts))
                    ADD_FAILURE() << line;
        });
    }
}

}  // namespace
