#include "tests/common/DialogFit.h"

#include <algorithm>
#include <cwctype>

namespace qx::test {

namespace {

std::string Narrow(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr,
                          nullptr);
    return out;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, ARRAYSIZE(name));
    return name;
}

std::wstring TextOf(HWND window)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The size text takes in the control's font: on one line, or broken into lines of width.
SIZE Measure(HWND control, const std::wstring& text, int width, bool wraps, bool prefix)
{
    HDC dc = ::GetDC(control);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
    RECT box = {0, 0, wraps ? width : 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                DT_CALCRECT | DT_EXPANDTABS | (wraps ? DT_WORDBREAK : DT_SINGLELINE) | (prefix ? 0 : DT_NOPREFIX));
    if (old)
        ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return {box.right - box.left, box.bottom - box.top};
}

struct Room {
    int width;
    int height;
    bool wraps;
};

// The room a control gives its caption, or false for a control whose caption is no text.
bool RoomFor(HWND control, Room& room)
{
    const std::wstring kind = ClassOf(control);
    const LONG style = ::GetWindowLongW(control, GWL_STYLE);
    RECT client = {};
    ::GetClientRect(control, &client);
    room = {client.right, client.bottom, false};
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
            return false;
        room.wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
        return true;
    }
    if (_wcsicmp(kind.c_str(), L"Button") != 0)
        return false;
    const LONG type = style & BS_TYPEMASK;
    const int edge = ::GetSystemMetrics(SM_CXEDGE);
    switch (type) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        // The box and the gap after it.
        room.width -= ::GetSystemMetrics(SM_CXMENUCHECK) + 2 * edge;
        break;
    case BS_GROUPBOX:
        // The caption sits in the frame's top line, an indent from either end.
        room.width -= 4 * ::GetSystemMetrics(SM_CXDLGFRAME) + 2 * edge;
        room.height = 1 << 20;
        return true;
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        room.width -= 4 * edge;
        room.height -= 2 * edge;
        break;
    default:
        return false;
    }
    if (style & (BS_ICON | BS_BITMAP))
        return false;
    room.wraps = (style & BS_MULTILINE) != 0;
    return true;
}

// Every entry of a combo box against its selection field, where the chosen entry is shown.
void CheckComboEntries(HWND combo, const std::string& where, std::vector<std::string>& problems)
{
    COMBOBOXINFO info = {sizeof info};
    if (!::GetComboBoxInfo(combo, &info))
        return;
    // The field draws its text a little in from its edge.
    const int room = info.rcItem.right - info.rcItem.left - 2 * ::GetSystemMetrics(SM_CXEDGE);
    const int count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        const LRESULT length = ::SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length <= 0)
            continue;
        std::wstring text(static_cast<size_t>(length) + 1, L'\0');
        ::SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<size_t>(length));
        const SIZE need = Measure(combo, text, 0, false, false);
        if (need.cx > room)
            problems.push_back(where + ": combo box " + std::to_string(::GetDlgCtrlID(combo)) + " entry \"" +
                               Narrow(text) + "\" needs " + std::to_string(need.cx) + ", has " + std::to_string(room));
    }
}

void Check(HWND window, const std::string& where, std::vector<std::string>& problems)
{
    if (_wcsicmp(ClassOf(window).c_str(), L"ComboBox") == 0) {
        CheckComboEntries(window, where, problems);
        return;
    }
    Room room = {};
    const std::wstring text = TextOf(window);
    if (text.empty() || !RoomFor(window, room))
        return;
    const bool prefix = !(ClassOf(window) == L"Static" && (::GetWindowLongW(window, GWL_STYLE) & SS_NOPREFIX));
    const SIZE need = Measure(window, text, room.width, room.wraps, prefix);
    if (need.cx <= room.width && need.cy <= room.height)
        return;
    problems.push_back(where + ": control " + std::to_string(::GetDlgCtrlID(window)) + " \"" + Narrow(text) +
                       "\" needs " + std::to_string(need.cx) + " x " + std::to_string(need.cy) + ", has " +
                       std::to_string(room.width) + " x " + std::to_string(room.height));
}

bool TakesAccelerator(HWND control)
{
    const std::wstring kind = ClassOf(control);
    if (_wcsicmp(kind.c_str(), L"Button") == 0)
        return true;
    return _wcsicmp(kind.c_str(), L"Static") == 0 && (::GetWindowLongW(control, GWL_STYLE) & SS_NOPREFIX) == 0;
}

// A caption of signs alone ("...", "»") has no word to translate.
bool HasLetters(const std::wstring& text)
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return std::iswalpha(c) != 0; });
}

} // namespace

wchar_t AcceleratorOf(const std::wstring& caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&')
            continue;
        if (caption[i + 1] == L'&') {
            ++i;
            continue;
        }
        return static_cast<wchar_t>(std::towupper(caption[i + 1]));
    }
    return 0;
}

std::vector<std::string> DialogFitProblems(HWND dialog, const std::string& where)
{
    std::vector<std::string> problems;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"#32770") {
            if (::IsWindowVisible(child))
                for (const std::string& line : DialogFitProblems(child, where))
                    problems.push_back(line);
            continue;
        }
        Check(child, where, problems);
    }
    return problems;
}

std::vector<std::pair<int, std::wstring>> ControlTexts(HWND dialog)
{
    std::vector<std::pair<int, std::wstring>> texts;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (TakesAccelerator(child))
            texts.emplace_back(::GetDlgCtrlID(child), TextOf(child));
    return texts;
}

std::vector<std::pair<int, std::wstring>> ShownTexts(HWND dialog)
{
    std::vector<std::pair<int, std::wstring>> texts;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (ClassOf(child) == L"#32770") {
            if (::IsWindowVisible(child)) {
                const auto own = ShownTexts(child);
                texts.insert(texts.end(), own.begin(), own.end());
            }
            continue;
        }
        Room room = {};
        const std::wstring text = TextOf(child);
        const bool shown = (::GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown && !text.empty() && RoomFor(child, room))
            texts.emplace_back(::GetDlgCtrlID(child), text);
    }
    return texts;
}

std::vector<std::string> EnglishTexts(HWND dialog, const std::string& where,
                                      const std::vector<std::pair<int, std::wstring>>& english,
                                      const std::set<std::wstring>& ownTexts)
{
    std::vector<std::string> problems;
    for (const auto& [id, text] : ShownTexts(dialog)) {
        if (!HasLetters(text) || ownTexts.count(text))
            continue;
        const bool asInEnglish = std::find(english.begin(), english.end(), std::make_pair(id, text)) != english.end();
        if (asInEnglish)
            problems.push_back(where + ": control " + std::to_string(id) + " still reads \"" + Narrow(text) + "\"");
    }
    return problems;
}

std::vector<std::string> SharedAccelerators(HWND dialog, const std::string& where,
                                            const std::vector<std::pair<int, std::wstring>>* english)
{
    return SharedAccelerators(ControlTexts(dialog), where, english);
}

std::vector<std::string> SharedAccelerators(const std::vector<std::pair<int, std::wstring>>& texts,
                                            const std::string& where,
                                            const std::vector<std::pair<int, std::wstring>>* english)
{
    auto englishLetter = [&](int id) -> wchar_t {
        if (!english)
            return 0;
        for (const auto& [controlId, text] : *english)
            if (controlId == id)
                return AcceleratorOf(text);
        return 0;
    };
    std::vector<std::string> problems;
    for (size_t a = 0; a < texts.size(); ++a) {
        for (size_t b = a + 1; b < texts.size(); ++b) {
            const wchar_t letter = AcceleratorOf(texts[a].second);
            if (!letter || letter != AcceleratorOf(texts[b].second))
                continue;
            const wchar_t theirs = englishLetter(texts[a].first);
            if (theirs && theirs == englishLetter(texts[b].first))
                continue;
            problems.push_back(where + ": \"" + Narrow(texts[a].second) + "\" and \"" + Narrow(texts[b].second) +
                               "\" share one accelerator letter");
        }
    }
    return problems;
}

} // namespace qx::test
