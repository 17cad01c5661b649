// QSWPageCommon: every page of the protection wizard, told apart by its dialog. The pages move
// the wizard's state (ProtectionWizardModel.h) to and from their controls and ask the
// questions of their leave checks; the rules themselves live in the model.
//
// Where the parts live: QSWPageCommon.cpp (construction, what every page shares, and the
// dispatch of each step to the page's kind), QSWPageObject.cpp (the folder or file to
// protect), QSWPageMethod.cpp (lock or restrict), QSWPageUser.cpp (whose levels),
// QSWPageLevel.cpp (the visibility and access levels; their radio buttons in QSWLevelRadios.h),
// QSWPagePassword.cpp (which password, and the password), QSWPageProperties.cpp (what a
// password is for).
#pragma once
#include <windows.h>

#include "platform/core/CSPropPage.h"
#include "platform/core/CoreControls.h"

class ProtectionWizardHost;

class QSWPageCommon : public CSPropPage
{
public:
    QSWPageCommon(PROPSHEETPAGEW* pageBuffer, HINSTANCE instance, UINT dialogId, int bit);
    ~QSWPageCommon() override;

    static UINT WizardPageFromBit(int bit);
    // The dialog of the first page of the mask above (below) the bit; 0 gives the page's own bit.
    UINT NextWizardPage(int bit) const;
    UINT PrevWizardPage(int bit) const;

    void SetTitle(const wchar_t* text);
    // Ends the wizard from inside a page without the cancel question.
    void SimulateWizardCancel();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelp(NMHDR* header) override;
    int OnSetActive() override;
    BOOL OnQueryCancel() override;
    LRESULT OnWizBack() override;
    LRESULT OnWizNext() override;
    BOOL OnWizFinish() override;

private:
    void InitObjectPage();
    void InitLevelPage();
    void InitPasswordPage();
    void InitPropertiesPage();
    void ActivateObjectPage();
    void ActivateMethodPage();
    void ActivateUserPage();
    void ActivateLevelPage();
    void ActivateWhichPasswordPage();
    void ActivatePasswordPage();
    void ActivatePropertiesPage();
    // The leave checks: FALSE keeps the page; jump receives a page to go to instead of the next.
    BOOL LeaveObjectPage();
    BOOL LeaveMethodPage(LRESULT* jump);
    BOOL LeaveUserPage();
    BOOL LeaveLevelPage();
    BOOL LeaveWhichPasswordPage();
    BOOL LeavePasswordPage();
    BOOL LeavePropertiesPage();
    BOOL Leave(LRESULT* jump);
    void Browse(BOOL forFolder);
    void ShowLevelDescription(int radioId);
    void ShowPasswordsClear(BOOL clear);
    void SetPromptWithPath(int controlId, UINT stringId);
    BOOL IsLevelPage() const;
    HWND Owner() const;
    // What the pages of every kind use.
    static ProtectionWizardHost* Host();
    static void Check(HWND dialog, int id, BOOL on);

    CSStaticHTML title_;
    CSHistCB pathCombo_{3};
    CSListBox userList_;
    CSListBox passwordList_;
    int bit_;
};
