// CComboBox2: a combo box that holds its own edit part and drop-down list, so that it decides
// which texts reach the edit, keeps the list from jumping to matching items while the user
// types, and tells its parent whenever the edit's text is set: WM_COMMAND with the notification
// code kEditTextSetNotification, posted after every WM_SETTEXT the edit part receives (also one
// it swallowed).
#pragma once

#include <windows.h>

#include "platform/classlib/ComboBox.h"
#include "platform/classlib/Edit.h"
#include "platform/classlib/ListBox.h"

inline constexpr WORD kEditTextSetNotification = 99;

class CComboBox2 : public CComboBox
{
public:
    // The combo's edit part: its messages go to the combo's OnEditMessage first.
    class ComboBoxEdit : public CEdit
    {
    public:
        ~ComboBoxEdit() override = default;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
        CComboBox2* owner = nullptr;
    };

    // The combo's drop-down list: its messages go to the combo's OnListMessage first.
    class ComboBoxList : public CListBox
    {
    public:
        ~ComboBoxList() override = default;
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
        CComboBox2* owner = nullptr;
    };

    CComboBox2();
    ~CComboBox2() override;

    // Finds and takes over the edit part (child 1001) and the drop-down list.
    void SubclassParts();
    // Shell auto-completion for the edit part (SHACF_ flags); asked before the edit part is
    // known, it is applied when it is found.
    BOOL SetAutoComplete(DWORD flags);
    // Puts a text (or a string resource's, by MAKEINTRESOURCE id) into the edit with the caret at
    // its end, then keeps other texts out of the edit until the list closes or an item is chosen.
    void SetEditText(LPCWSTR textOrId);

    CEdit& GetEditCtrl() { return edit_; }
    int GetCtrlId() const { return controlId_; }

    // TRUE when the message is handled; result is then what the part returns.
    virtual BOOL OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual BOOL OnListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    afx_msg void OnDropDown();
    afx_msg void OnCloseUp();
    afx_msg void OnSelChange();
    afx_msg void OnSelEndOk();
    afx_msg void OnSelEndCancel();
    DECLARE_MESSAGE_MAP()

    HWND editWindow_ = nullptr;
    HWND listWindow_ = nullptr;

private:
    void PostEditTextSet();

    int editLocked_ = 0;          // texts sent to the edit are swallowed
    int clearBlocked_ = 0;        // the next empty text sent to the edit is swallowed, once
    int autoCompletePending_ = 0;
    DWORD autoCompleteFlags_ = 0;
    int controlId_ = 0;           // learned from the first WM_COMMAND the combo sends its parent
    ComboBoxEdit edit_;
    ComboBoxList list_;
};
