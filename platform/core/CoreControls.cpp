#include "platform/core/CoreControls.h"

#include "platform/core/Messages.h"
#include "platform/util/HistList.h"

BOOL CSControl::Attach(HWND control) {
    if (!control || !::IsWindow(control))
        return FALSE;
    if (hwnd_)
        Detach();
    hwnd_ = control;
    OnAttach();
    return TRUE;
}

HWND CSControl::Detach() {
    HWND control = hwnd_;
    if (control)
        OnDetach();
    hwnd_ = nullptr;
    return control;
}

void CSControl::SetText(const wchar_t* text) {
    if (hwnd_)
        ::SetWindowTextW(hwnd_, text ? text : L"");
}

std::wstring CSControl::GetText() const {
    if (!hwnd_)
        return {};
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

int CSComboList::AddString(const wchar_t* text, LPARAM data) {
    const int index = static_cast<int>(Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
    if (index >= 0)
        Send(CB_SETITEMDATA, static_cast<WPARAM>(index), data);
    return index;
}

int CSComboList::FindData(LPARAM data) const {
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemData(i) == data)
            return i;
    return -1;
}

BOOL CSComboList::SelectData(LPARAM data) {
    const int index = FindData(data);
    if (index < 0)
        return FALSE;
    SetCurSel(index);
    return TRUE;
}

std::wstring CSComboList::GetItemText(int index) const {
    const LRESULT length = Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index));
    if (length < 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

int CSListBox::AddString(const wchar_t* text, LPARAM data) {
    const int index = static_cast<int>(Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text ? text : L"")));
    if (index >= 0)
        Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data);
    return index;
}

std::wstring CSListBox::GetItemText(int index) const {
    const LRESULT length = Send(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length < 0)
        return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

void CSHistCB::SetHistoryKey(const wchar_t* name, DWORD /*style*/) {
    name_ = name ? name : L"";
    Send(CB_RESETCONTENT);
    CSHistList history;
    if (name_.empty() || !history.Load(name_.c_str()))
        return;
    for (int i = 0; i < history.GetCount(); ++i)
        Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(history.GetAt(i)));
    if (history.GetCount() > 0)
        SetText(history.GetAt(0));
}

void CSHistCB::Commit() {
    const std::wstring text = GetText();
    if (name_.empty() || text.empty())
        return;
    CSHistList history;
    history.Load(name_.c_str());
    history.Update(text.c_str(), (options_ & 1) ? CSHistList::matchNoCase : 0,
                   (options_ & 2) ? CSHistList::matchAsPath : 0);
    history.Store();
}

// Paints the markup in place of the static's own text.
class CSStaticHTML::Painter : public CSWnd {
public:
    explicit Painter(CSStaticHTML& owner) : owner_(owner) {}

protected:
    BOOL OnWndMessage(UINT message, WPARAM, LPARAM, LRESULT* result) override {
        if (message != WM_PAINT)
            return FALSE;
        PAINTSTRUCT ps;
        HDC dc = ::BeginPaint(GetHwnd(), &ps);
        RECT rect;
        ::GetClientRect(GetHwnd(), &rect);
        HWND parent = ::GetParent(GetHwnd());
        HBRUSH background = reinterpret_cast<HBRUSH>(
            ::SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(GetHwnd())));
        ::FillRect(dc, &rect, background ? background : ::GetSysColorBrush(COLOR_BTNFACE));
        if (HFONT font = reinterpret_cast<HFONT>(::SendMessageW(GetHwnd(), WM_GETFONT, 0, 0)))
            owner_.tools_.SetCustomFont(font);
        owner_.renderer_.Draw(dc, &rect, owner_.html_.c_str(), -1, nullptr, &owner_.tools_, 1);
        ::EndPaint(GetHwnd(), &ps);
        *result = 0;
        return TRUE;
    }

private:
    CSStaticHTML& owner_;
};

CSStaticHTML::CSStaticHTML() : painter_(new Painter(*this)), renderer_(0), tools_(0) {}

CSStaticHTML::~CSStaticHTML() {
    delete painter_;
}

void CSStaticHTML::SetHtml(const wchar_t* text) {
    html_ = text ? text : L"";
    if (GetHwnd()) {
        ShowPlainText();
        ::InvalidateRect(GetHwnd(), nullptr, TRUE);
    }
}

void CSStaticHTML::ShowPlainText() {
    // The window text is what a screen reader and the dialog's keyboard see: the markup's plain
    // text, with "&" kept from marking a key.
    std::wstring plain;
    for (wchar_t c : qx::core::PlainTextFromMarkup(html_)) {
        plain += c;
        if (c == L'&')
            plain += L'&';
    }
    ::SetWindowTextW(GetHwnd(), plain.c_str());
}

void CSStaticHTML::OnAttach() {
    if (html_.empty())
        html_ = GetText();
    else
        ShowPlainText();
    painter_->Subclass(GetHwnd());
}

void CSStaticHTML::OnDetach() {
    painter_->Unsubclass();
}
