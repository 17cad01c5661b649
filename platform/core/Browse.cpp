#include "platform/core/Browse.h"

#include "platform/core/TextBuffer.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"

#include <commdlg.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr size_t kPathChars = MAX_PATH;

// Asks the prompt layer; TRUE/FALSE when a test answered, nothing when the real window is to come.
// The file pickers' types ("text|pattern|...") are the question's choices, one part each.
std::optional<BOOL> Scripted(qx::prompt::Kind kind, const wchar_t* title, const wchar_t* current,
                             std::wstring& answer, const wchar_t* filter = nullptr) {
    qx::prompt::Question question;
    for (const wchar_t* part = filter; part && *part;) {
        const wchar_t* end = wcschr(part, L'|');
        question.choices.emplace_back(part, end ? end : part + wcslen(part));
        part = end ? end + 1 : part + wcslen(part);
    }
    question.kind = kind;
    question.text = title ? title : L"";
    question.id = current ? current : L"";
    std::optional<qx::prompt::Answer> reply = qx::prompt::Ask(question);
    if (!reply)
        return std::nullopt;
    if (reply->result != IDOK || reply->text.empty())
        return FALSE;
    answer = reply->text;
    return TRUE;
}

// "a|b|c|d" into the zero-separated form the file dialog takes.
std::wstring DialogFilter(const wchar_t* filter) {
    std::wstring out = filter ? filter : L"";
    for (wchar_t& c : out)
        if (c == L'|')
            c = L'\0';
    out.push_back(L'\0');
    out.push_back(L'\0');
    return out;
}

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM data) {
    if (message == BFFM_INITIALIZED && data)
        ::SendMessageW(window, BFFM_SETSELECTIONW, TRUE, data);
    return 0;
}

BOOL ShowFolderBrowser(HWND owner, wchar_t* path, const wchar_t* title, UINT flags, LPCITEMIDLIST root,
                       const wchar_t* selection) {
    BROWSEINFOW info = {};
    wchar_t display[MAX_PATH] = {};
    info.hwndOwner = qx::prompt::OwnerFor(owner);
    info.pidlRoot = root;
    info.pszDisplayName = display;
    info.lpszTitle = title;
    info.ulFlags = flags;
    info.lpfn = BrowseCallback;
    info.lParam = reinterpret_cast<LPARAM>(selection && *selection ? selection : nullptr);
    qx::prompt::CentredOnOwner centred;
    LPITEMIDLIST chosen = ::SHBrowseForFolderW(&info);
    if (!chosen)
        return FALSE;
    wchar_t result[MAX_PATH] = {};
    BOOL ok = ::SHGetPathFromIDListW(chosen, result);
    ::CoTaskMemFree(chosen);
    return ok && qx::core::CopyIfFits(result, path, kPathChars);
}

} // namespace

BOOL BrowseForFile(HWND owner, int mode, wchar_t* path, const wchar_t* initialFolder,
                   const wchar_t* filter, const wchar_t* defaultExt, const wchar_t* title, int /*flags*/) {
    if (!path)
        return FALSE;
    std::wstring answer;
    const auto kind = mode == 1 ? qx::prompt::Kind::SaveFile : qx::prompt::Kind::OpenFile;
    // The question's id is where the picker starts: the name it offers, or else its folder.
    if (std::optional<BOOL> scripted = Scripted(kind, title, path[0] || !initialFolder ? path : initialFolder, answer, filter))
        return *scripted && qx::core::CopyIfFits(answer, path, kPathChars);

    wchar_t buffer[kPathChars] = {};
    wcsncpy(buffer, path, kPathChars - 1);
    const std::wstring dialogFilter = DialogFilter(filter);
    OPENFILENAMEW ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = qx::prompt::OwnerFor(owner);
    ofn.lpstrFilter = filter ? dialogFilter.c_str() : nullptr;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = kPathChars;
    ofn.lpstrInitialDir = initialFolder;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defaultExt;
    ofn.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                (mode == 1 ? OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST);
    qx::prompt::CentredOnOwner centred;
    BOOL ok = mode == 1 ? ::GetSaveFileNameW(&ofn) : ::GetOpenFileNameW(&ofn);
    return ok && qx::core::CopyIfFits(buffer, path, kPathChars);
}

BOOL BrowseForFolder(HWND owner, wchar_t* path, const wchar_t* title, int flags, LPCITEMIDLIST start) {
    if (!path)
        return FALSE;
    std::wstring answer;
    if (std::optional<BOOL> scripted = Scripted(qx::prompt::Kind::Folder, title, path, answer))
        return *scripted && qx::core::CopyIfFits(answer, path, kPathChars);
    UINT browseFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    if (flags & 1)
        browseFlags |= BIF_EDITBOX;
    return ShowFolderBrowser(owner, path, title, browseFlags, start, path);
}

BOOL BrowseForNetFolder(HWND owner, wchar_t* path) {
    if (!path)
        return FALSE;
    std::wstring answer;
    if (std::optional<BOOL> scripted = Scripted(qx::prompt::Kind::Folder, L"Network", path, answer))
        return *scripted && qx::core::CopyIfFits(answer, path, kPathChars);
    LPITEMIDLIST network = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(owner, CSIDL_NETWORK, &network)))
        return FALSE;
    BOOL ok = ShowFolderBrowser(owner, path, nullptr, BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE,
                                network, nullptr);
    ::CoTaskMemFree(network);
    return ok;
}

wchar_t* BrowseForFilesMulti(HWND owner, const wchar_t* startFolder, const wchar_t* filter,
                             const wchar_t* title, void* /*reserved*/) {
    std::wstring list;
    std::optional<BOOL> scripted =
        Scripted(qx::prompt::Kind::OpenFile, title, startFolder, list);
    if (scripted && !*scripted)
        return nullptr;
    if (!scripted) {
        // Room for many names: the dialog fails rather than cut the list when it is too small.
        std::vector<wchar_t> buffer(32 * 1024, L'\0');
        const std::wstring dialogFilter = DialogFilter(filter);
        OPENFILENAMEW ofn = {};
        ofn.lStructSize = sizeof ofn;
        ofn.hwndOwner = qx::prompt::OwnerFor(owner);
        ofn.lpstrFilter = filter ? dialogFilter.c_str() : nullptr;
        ofn.lpstrFile = buffer.data();
        ofn.nMaxFile = static_cast<DWORD>(buffer.size());
        ofn.lpstrInitialDir = startFolder;
        ofn.lpstrTitle = title;
        ofn.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR |
                    OFN_HIDEREADONLY;
        qx::prompt::CentredOnOwner centred;
        if (!::GetOpenFileNameW(&ofn))
            return nullptr;
        size_t end = 0;
        while (end + 1 < buffer.size() && (buffer[end] || buffer[end + 1]))
            ++end;
        list.assign(buffer.data(), end + 1);
    }
    while (!list.empty() && list.back() == L'\0')
        list.pop_back();
    if (list.empty())
        return nullptr;
    auto* result = new wchar_t[list.size() + 2];
    wmemcpy(result, list.data(), list.size());
    result[list.size()] = L'\0';
    result[list.size() + 1] = L'\0';
    return result;
}

void FreeBrowseForFilesMultiBuffer(wchar_t* list) {
    delete[] list;
}
