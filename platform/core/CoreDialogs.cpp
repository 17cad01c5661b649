#include "platform/core/CoreDialogs.h"

#include "platform/core/CSMenu.h"
#include "platform/core/CoreMessages.h"
#include "platform/core/LineEditor.h"
#include "platform/core/ProductKeys.h"
#include "platform/core/Messages.h"
#include "platform/core/TextBuffer.h"
#include "platform/core/TextPrompt.h"
#include "platform/core/WindowHelpers.h"
#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/HistList.h"
#include "platform/util/Lang.h"
#include "platform/util/RegKey.h"

#include <commdlg.h>
#include <shlobj.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

struct SpecialFolder {
    int csidl;
    UINT textId;   // its name in the language tables
    const wchar_t* name;
};

// The folders offered, in the order shown; the index is the position here.
constexpr SpecialFolder kSpecialFolders[] = {
    {CSIDL_DESKTOPDIRECTORY, 50034, L"Desktop"},
    {CSIDL_PERSONAL, 50035, L"Documents"},
    {CSIDL_MYPICTURES, 50037, L"Pictures"},
    {CSIDL_MYMUSIC, 50038, L"Music"},
    {CSIDL_MYVIDEO, 50039, L"Videos"},
    {CSIDL_FAVORITES, 50041, L"Favorites"},
    {CSIDL_APPDATA, 50098, L"Application Data"},
    {CSIDL_COMMON_DOCUMENTS, 50099, L"Public Documents"},
    {CSIDL_PROGRAM_FILES, 50042, L"Program Files"},
    {CSIDL_WINDOWS, 50043, L"Windows"},
};

} // namespace

BOOL DoEditLine(HWND parent, const wchar_t* caption, const wchar_t* prompt, UINT iconId, wchar_t* buffer, int mode,
                const wchar_t* history, const wchar_t* /*extra*/) {
    if (!buffer)
        return FALSE;
    qx::core::LineEditorOptions options;
    options.caption = caption ? caption : L"Quorvex";
    options.prompt = prompt ? prompt : L"";
    options.iconId = iconId;
    options.history = history;
    options.browseProgram = mode == 2;
    std::wstring text = buffer;
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = L"DoEditLine";
    question.text = options.prompt;
    question.caption = options.caption;
    bool edited = false;
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        edited = answer->result == IDOK && !answer->text.empty();
        if (edited)
            text = answer->text.substr(0, MAX_PATH - 1);
    } else {
        edited = qx::core::EditLine(parent, options, text);
    }
    if (!edited || !qx::core::CopyIfFits(text, buffer, MAX_PATH))
        return FALSE;
    if (history && *history) {
        CSHistList list;
        list.Load(history);
        list.Update(text.c_str(), CSHistList::matchNoCase);
        list.Store();
    }
    return TRUE;
}

BOOL DoRename(HWND parent, int mode, wchar_t* name, wchar_t* altName) {
    if (!name)
        return FALSE;
    std::wstring newName = name;
    qx::core::TextPromptOptions options;
    options.name = L"DoRename";
    const std::wstring prompt = qx::core::MessageText(qx::core::kMsgNewName);
    options.prompt = prompt.c_str();
    if (!qx::core::AskText(parent, options, newName))
        return FALSE;
    std::wstring newAlt = altName ? altName : L"";
    if (mode == 0 && altName) {
        qx::core::TextPromptOptions alt;
        alt.name = L"DoRenameAlt";
        const std::wstring altPrompt = qx::core::MessageText(qx::core::kMsgNewAltName);
        alt.prompt = altPrompt.c_str();
        alt.maxChars = 12;
        alt.allowEmpty = true;
        if (!qx::core::AskText(parent, alt, newAlt))
            return FALSE;
    }
    if (newName.size() >= MAX_PATH || newAlt.size() >= MAX_PATH)
        return FALSE;
    qx::core::CopyIfFits(newName, name, MAX_PATH);
    if (altName)
        qx::core::CopyIfFits(newAlt, altName, MAX_PATH);
    return TRUE;
}

BOOL DoAddPath(HWND parent, wchar_t* path, int mode, int /*isDrive*/, int* isFolder) {
    if (!path)
        return FALSE;
    if (mode == 1)
        return MsgFmt(parent, MB_YESNO | MB_ICONQUESTION, qx::core::kMsgAddMissingPath, path) == IDYES;
    qx::core::TextPromptOptions options;
    options.name = L"DoAddPath";
    const std::wstring prompt = qx::core::MessageText(qx::core::kMsgEnterPath);
    options.prompt = prompt.c_str();
    options.leftToRight = true;
    std::wstring text = path;
    if (!qx::core::AskText(parent, options, text) || !qx::core::CopyIfFits(text, path, MAX_PATH))
        return FALSE;
    if (isFolder) {
        // A name with an extension is taken for a file.
        const wchar_t* name = wcsrchr(path, L'\\');
        *isFolder = wcschr(name ? name : path, L'.') ? 0 : 1;
    }
    return TRUE;
}

BOOL DoEditFilterText(HWND parent, const wchar_t* title, RECT* /*placement*/, wchar_t* buffer, int size, int kind) {
    if (!buffer || size <= 0)
        return FALSE;
    qx::core::TextPromptOptions options;
    options.name = L"DoEditFilterText";
    options.caption = title ? title : L"Quorvex";
    options.maxChars = static_cast<size_t>(size - 1);
    options.multiline = true;
    options.allowEmpty = true;
    // Masks and paths (kinds 2, 4, 8) read left to right; a comment (0) reads as the language does.
    options.leftToRight = kind != 0;
    std::wstring text = buffer;
    return qx::core::AskText(parent, options, text) && qx::core::CopyIfFits(text, buffer, static_cast<size_t>(size));
}

int DoSelectLang(HWND parent, wchar_t* code, int size, int /*scope*/, const wchar_t* /*keyPath*/,
                 const wchar_t* /*valueName*/) {
    if (!code || size < 3)
        return 0;
    CSMenu menu;
    if (!menu.CreatePopup())
        return 0;
    const UINT current = GetCurrentLangResID(1, L"Software\\Tavelor\\QXD", L"QXT");
    for (int i = 0; i < GetLangCount(); ++i) {
        const LangInfo* info = GetLangInfo(i);
        menu.AppendItem(static_cast<UINT>(i + 1), info->name);
        if (info->resId == current)
            menu.CheckItemByID(static_cast<UINT>(i + 1));
    }
    // The owner is told nothing: a frame's menu updates would disable these items, which no
    // command handler of its own serves.
    const UINT chosen = menu.Track(parent, -1, -1, TPM_NONOTIFY);
    if (chosen == 0 || chosen > static_cast<UINT>(GetLangCount()))
        return 0;
    const std::wstring chosenCode = GetLangInfo(static_cast<int>(chosen - 1))->code;
    return qx::core::CopyIfFits(chosenCode, code, static_cast<size_t>(size)) ? 1 : 0;
}

BOOL DlgSpecFolder(HWND parent, int* index, wchar_t* path) {
    if (!path)
        return FALSE;
    CSMenu menu;
    if (!menu.CreatePopup())
        return FALSE;
    const int count = static_cast<int>(sizeof kSpecialFolders / sizeof kSpecialFolders[0]);
    for (int i = 0; i < count; ++i)
        menu.AppendItem(static_cast<UINT>(i + 1), ::GetLangString(kSpecialFolders[i].textId, kSpecialFolders[i].name));
    if (index && *index >= 0 && *index < count)
        menu.SetDefaultByID(static_cast<UINT>(*index + 1));
    // As for the languages: the owner's menu updates would disable these items.
    const UINT chosen = menu.Track(parent, -1, -1, TPM_NONOTIFY);
    if (chosen == 0 || chosen > static_cast<UINT>(count))
        return FALSE;
    // The folder's path even when it is missing, so that the caller can name what it did not find.
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(parent, kSpecialFolders[chosen - 1].csidl | CSIDL_FLAG_DONT_VERIFY, nullptr,
                                  SHGFP_TYPE_CURRENT, folder)))
        return FALSE;
    if (index)
        *index = static_cast<int>(chosen - 1);
    return qx::core::CopyIfFits(folder, path, MAX_PATH);
}

namespace {

// The face the dialog opens on: the one the record really draws with. A name the font mapper
// stands another face in for ("MS Shell Dlg") is not in the dialog's list, which then opened on
// its first entry (a vertical face, "@..." at its smallest size); a vertical face is never
// offered, its horizontal self is.
void StartOnFaceInUse(LOGFONTW& font) {
    if (HDC dc = ::GetDC(nullptr)) {
        if (HFONT made = ::CreateFontIndirectW(&font)) {
            HGDIOBJ old = ::SelectObject(dc, made);
            // The family of the font that draws: the text face is the name asked for when a
            // substitute stands in for it, the outline's family the one the dialog lists.
            wchar_t face[LF_FACESIZE] = {};
            const UINT size = ::GetOutlineTextMetricsW(dc, 0, nullptr);
            std::vector<BYTE> metrics(size);
            auto* outline = reinterpret_cast<OUTLINETEXTMETRICW*>(metrics.data());
            if (size >= sizeof(OUTLINETEXTMETRICW) && ::GetOutlineTextMetricsW(dc, size, outline))
                wcsncpy(face, reinterpret_cast<const wchar_t*>(metrics.data() +
                                                               reinterpret_cast<UINT_PTR>(outline->otmpFamilyName)),
                        LF_FACESIZE - 1);
            else
                ::GetTextFaceW(dc, LF_FACESIZE, face);
            if (face[0])
                wcsncpy(font.lfFaceName, face, LF_FACESIZE - 1);
            ::SelectObject(dc, old);
            ::DeleteObject(made);
        }
        ::ReleaseDC(nullptr, dc);
    }
    if (font.lfFaceName[0] == L'@')
        wmemmove(font.lfFaceName, font.lfFaceName + 1, LF_FACESIZE - 1);
}

} // namespace

BOOL MyChooseFont(HWND parent, LOGFONTW* font, DWORD flags) {
    if (!font)
        return FALSE;
    StartOnFaceInUse(*font);
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = L"MyChooseFont";
    question.text = font->lfFaceName;
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question)) {
        if (answer->result != IDOK)
            return FALSE;
        if (!answer->text.empty())
            wcsncpy(font->lfFaceName, answer->text.c_str(), LF_FACESIZE - 1);
        return TRUE;
    }
    CHOOSEFONTW choose = {sizeof choose};
    choose.hwndOwner = qx::prompt::OwnerFor(parent);
    choose.lpLogFont = font;
    choose.Flags = flags | CF_INITTOLOGFONTSTRUCT | CF_NOVERTFONTS;
    qx::prompt::CentredOnOwner centred;
    return ::ChooseFontW(&choose);
}

BOOL DoAbout(HWND parent, int /*mode*/) {
    Msg(parent, MB_OK | MB_ICONINFORMATION, qx::core::kMsgAbout);
    return TRUE;
}

BOOL ShowCopyright(HWND parent) {
    Msg(parent, MB_OK | MB_ICONINFORMATION, qx::core::kMsgCopyright);
    return TRUE;
}

BOOL DoSupport(HWND parent) {
    return CSHtmlHelp(parent, L"support.htm");
}

BOOL DoHomePage(HWND parent) {
    return CSHtmlHelp(parent, L"users-guide_welcome.htm");
}

BOOL GoWinStore(HWND, void*) {
    return FALSE;
}

BOOL GoOnline_ImproveTranslation(HWND, void*) {
    return FALSE;
}

int DoStealthDlg(HWND parent, int* enable, const wchar_t* locations) {
    if (!enable)
        return 0;
    std::wstring list;
    for (const wchar_t* p = locations; p && *p; p += wcslen(p) + 1)
        list += std::wstring(p) + L"\n";
    const int answer = MsgFmt(parent, MB_YESNOCANCEL | MB_ICONQUESTION | (*enable ? MB_DEFBUTTON1 : MB_DEFBUTTON2),
                              qx::core::kMsgStealthMode, list.c_str());
    if (answer != IDYES && answer != IDNO)
        return 0;
    *enable = answer == IDYES ? 1 : 0;
    return 1;
}

BOOL UpdateStealthUninstallInfo(int enable) {
    RegKey key(HKEY_LOCAL_MACHINE, (std::wstring(qx::core::kMachineKey) + L"\\Setup").c_str(), RegKey::modeWrite);
    return key.IsReady() && key.PutDWORD(L"Stealth", enable ? 1 : 0);
}

BOOL DoCheckForUpdates(HWND parent, void*, void*) {
    Msg(parent, MB_OK | MB_ICONINFORMATION, qx::core::kMsgNoUpdates);
    return TRUE;
}

BOOL DoMakeERU(HWND parent, int /*mode*/) {
    Msg(parent, MB_OK | MB_ICONINFORMATION, qx::core::kMsgNoRecoveryUtility);
    return FALSE;
}
