// The core library's control wrappers for its dialogs and property pages: each holds a control
// of a dialog (Attach by window or by dialog and id) without owning it.
#pragma once

#include "platform/core/CSWnd.h"
#include "platform/core/DrawHtml.h"

#include <windows.h>

#include <string>

class CSControl {
public:
    CSControl() = default;
    virtual ~CSControl() = default;
    CSControl(const CSControl&) = delete;
    CSControl& operator=(const CSControl&) = delete;

    BOOL Attach(HWND control);
    BOOL Attach(HWND dialog, int id) { return Attach(::GetDlgItem(dialog, id)); }
    HWND Detach();
    HWND GetHwnd() const { return hwnd_; }

    void SetText(const wchar_t* text);
    std::wstring GetText() const;
    void Enable(BOOL enable) { if (hwnd_) ::EnableWindow(hwnd_, enable); }
    void Show(BOOL show) { if (hwnd_) ::ShowWindow(hwnd_, show ? SW_SHOW : SW_HIDE); }

protected:
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return hwnd_ ? ::SendMessageW(hwnd_, message, wParam, lParam) : 0;
    }
    virtual void OnAttach() {}
    virtual void OnDetach() {}

private:
    HWND hwnd_ = nullptr;
};

class CSEdit : public CSControl {
public:
    void SetReadOnly(BOOL readOnly) { Send(EM_SETREADONLY, readOnly); }
    void SetLimit(int chars) { Send(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
    void SelectAll() { Send(EM_SETSEL, 0, -1); }
};

// A list of items with a value each, for drop-down lists (CSComboList) and list boxes
// (CSListBox).
class CSComboList : public CSControl {
public:
    int AddString(const wchar_t* text, LPARAM data = 0);
    int GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(Send(CB_GETCURSEL)); }
    void SetCurSel(int index) { Send(CB_SETCURSEL, static_cast<WPARAM>(index)); }
    LPARAM GetItemData(int index) const { return Send(CB_GETITEMDATA, static_cast<WPARAM>(index)); }
    // The first item with that value; -1 when none.
    int FindData(LPARAM data) const;
    // Selects the first item with that value; FALSE when none has it.
    BOOL SelectData(LPARAM data);
    std::wstring GetItemText(int index) const;
    void ResetContent() { Send(CB_RESETCONTENT); }
};

class CSListBox : public CSControl {
public:
    int AddString(const wchar_t* text, LPARAM data = 0);
    int GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(Send(LB_GETCURSEL)); }
    void SetCurSel(int index) { Send(LB_SETCURSEL, static_cast<WPARAM>(index)); }
    LPARAM GetItemData(int index) const { return Send(LB_GETITEMDATA, static_cast<WPARAM>(index)); }
    std::wstring GetItemText(int index) const;
    void ResetContent() { Send(LB_RESETCONTENT); }
};

// An editable combo box with a stored history of its entries (the utility library's history
// lists): the history fills the list, Commit puts the current text first and stores it.
class CSHistCB : public CSControl {
public:
    // options: bit 1 compare without regard to case, bit 2 compare as paths.
    explicit CSHistCB(int options = 0) : options_(options) {}
    // The history's name; loads it into the list and shows its first entry.
    void SetHistoryKey(const wchar_t* name, DWORD style = 0);
    void Commit();

private:
    int options_;
    std::wstring name_;
};

// A static control that shows a text in the core library's markup (<b>, <a>, <br>).
class CSStaticHTML : public CSControl {
public:
    CSStaticHTML();
    ~CSStaticHTML() override;
    void SetHtml(const wchar_t* text);
    const std::wstring& GetHtml() const { return html_; }

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    void ShowPlainText();
    class Painter;
    Painter* painter_;
    std::wstring html_;
    DrawHTML renderer_;
    DrawHTMLTools tools_;
};
