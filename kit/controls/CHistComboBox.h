// CHistComboBox: a combo box whose items are a stored history (CSHistList) of at most 15 texts,
// the newest first, optionally followed by "<Clear list...>", which empties the history after
// the user confirms it.
#pragma once

#include "kit/controls/CComboBox2.h"
#include "platform/classlib/String.h"
#include "platform/util/HistList.h"

class CHistComboBox : public CComboBox2
{
public:
    enum Options : DWORD
    {
        offerClearItem = 0x1,            // "<Clear list...>" as the last item of a non-empty history
        matchNoCase = 0x8,               // passed on to CSHistList::Update
        matchAsPath = 0x10,
        clearItemDoesNothing = 0x1000000,
        enterAfterChoice = 0x2000000,    // each chosen item is followed by an Enter (WM_CHAR 13)
        deleteKeyRemovesEntry = 0x4000000,   // Delete in the open list removes the highlighted entry
    };

    static constexpr const wchar_t* kClearItemText = L"<Clear list...>";
    static constexpr int kMaxEntries = 15;

    CHistComboBox();
    ~CHistComboBox() override;

    // historyName is kept, not copied: it must outlive the combo.
    void Init(const wchar_t* historyName, DWORD options);
    // Fills the combo from the stored history; its newest entry becomes the combo's text.
    void Reload();
    // The combo's text goes to the front of the history (not stored yet).
    void AddCurrentText();
    void SaveAndReload();
    // The combo's text goes to the front of the history, which is stored.
    void Commit();
    BOOL IsClearItemSelected() const;
    // Asks whether to clear the history; on Yes it is emptied and stored. TRUE when cleared.
    BOOL ConfirmClear();
    BOOL ClearIfClearItemSelected();
    // The combo's text and its length.
    int GetTextString(CString& text) const;

    virtual int GetTextLength() const;
    virtual int GetText(LPWSTR buffer, int size) const;

    BOOL OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    const CSHistList& GetHistory() const { return history_; }

protected:
    afx_msg void OnHistSelEndOk();
    DECLARE_MESSAGE_MAP()

private:
    bool Has(DWORD option) const { return (options_ & option) != 0; }
    void RemoveClearItem();

    CSHistList history_;
    const wchar_t* historyName_ = nullptr;
    DWORD options_ = 0;
};
