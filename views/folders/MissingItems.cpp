#include "views/folders/MissingItems.h"

#include "kit/helpers/SystemErrorText.h"
#include "platform/classlib/WinApp.h"
#include "platform/classlib/Wnd.h"
#include "platform/core/Messages.h"
#include "platform/core/XmlTree.h"
#include "platform/core/Options.h"
#include "platform/util/FileUtil.h"
#include "views/findfolder/DlgFindFolder.h"

void MissingItemAnswers::Preset(DWORD consoleOptions)
{
    *this = MissingItemAnswers();
    const bool keep = (consoleOptions & kAppOptKeepMissing) != 0;
    const bool skip = (consoleOptions & kAppOptSkipMissing) != 0;
    if (keep != skip)
    {
        keepAll = keep ? 1 : 0;
        skipAll = skip ? 1 : 0;
    }
}

DWORD MissingItemAnswers::StoreAlways(DWORD consoleOptions) const
{
    if (alwaysKeepAll)
        return consoleOptions | kAppOptKeepMissing;
    if (alwaysSkipAll)
        return consoleOptions | kAppOptSkipMissing;
    return consoleOptions;
}

MissingItemAnswers& GetMissingItemAnswers()
{
    static MissingItemAnswers answers;
    return answers;
}

MissingItemChoice SettleMissingItem(std::wstring& path, BOOL isFile, BOOL gpoMode, MissingItemAnswers& answers,
                                    const MissingItemHooks& hooks)
{
    if (gpoMode)
        return MissingItemChoice::Keep;
    bool relocated = false;
    for (;;)
    {
        // Whether the object is there comes first: an answer given for missing items must never
        // drop one that exists.
        const BOOL exists = isFile ? FileExists(path.c_str()) : FolderExists(path.c_str());
        if (exists)
            return relocated ? MissingItemChoice::Relocated : MissingItemChoice::Keep;
        if (answers.skipAll)
            return MissingItemChoice::Skip;
        if (answers.keepAll)
            return MissingItemChoice::Keep;

        if (hooks.beforeDialog)
            hooks.beforeDialog();
        DlgFindFolder dialog(AfxGetMainWnd());
        dialog.path = path.c_str();
        dialog.isFile = isFile ? 1 : 0;
        const INT_PTR result = dialog.DoModal();
        if (hooks.afterDialog)
            hooks.afterDialog();

        if (result == IDOK)
        {
            const std::wstring place = dialog.path.GetString();
            if (hooks.deepestPlace > 0 && PathLevels(place) > hooks.deepestPlace)
            {
                // Saved there, the item would nest deeper than the protection file can hold:
                // the place is refused and the question asked again.
                MsgFmt(AfxGetMainWnd() != nullptr ? AfxGetMainWnd()->GetSafeHwnd() : nullptr, MB_ICONEXCLAMATION,
                       L"%s\n\n%s", place.c_str(), SystemErrorText(ERROR_FILENAME_EXCED_RANGE).c_str());
                continue;
            }
            path = place;
            relocated = true;
            continue;
        }
        answers.skipAll = dialog.skipAll || dialog.alwaysSkipAll;
        answers.keepAll = dialog.keepAll || dialog.alwaysKeepAll;
        answers.alwaysSkipAll = dialog.alwaysSkipAll;
        answers.alwaysKeepAll = dialog.alwaysKeepAll;
        if (answers.skipAll || dialog.skipIt)
            return MissingItemChoice::Skip;
        // A dialog that could not be shown keeps the settings rather than asking forever.
        return MissingItemChoice::Keep;
    }
}

int PathLevels(const std::wstring& path)
{
    int levels = 0;
    bool inName = false;
    for (const wchar_t c : path)
    {
        const bool separator = c == L'\\' || c == L'/';
        if (!separator && !inName)
            ++levels;
        inName = !separator;
    }
    return levels;
}

int SubtreeLevels(const XmlTree* list)
{
    if (list == nullptr)
        return 0;
    int deepest = 0;
    for (POSITION pos = list->GetHeadPos(); pos != nullptr;)
    {
        const XmlTreeItem* item = list->GetNextItem(pos);
        const int levels = 1 + SubtreeLevels(item->GetChild());
        if (levels > deepest)
            deepest = levels;
    }
    return deepest;
}
