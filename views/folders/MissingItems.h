// What becomes of a folder or file that the configuration names but the tree does not have:
// the answers that apply to every further missing item of one load (or branch refresh), and the
// settling of one item, through the missing-folder dialog when no answer applies yet.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

class XmlTree;

struct MissingItemAnswers
{
    int keepAll = 0;
    int skipAll = 0;
    int alwaysKeepAll = 0;
    int alwaysSkipAll = 0;

    // Clears the answers and presets keep all and skip all from the console options "always
    // keep" and "always skip" when exactly one of them is on.
    void Preset(DWORD consoleOptions);
    // The always answers given, turned into the console options (the other one stays).
    DWORD StoreAlways(DWORD consoleOptions) const;
};

// The process's answers, shared by the load and the branch refresh.
MissingItemAnswers& GetMissingItemAnswers();

enum class MissingItemChoice
{
    Skip,       // the element and its subtree are passed over
    Keep,       // the item goes into the tree although the object is missing
    Relocated,  // the object lives at the path given back
};

// Hooks of the caller around the dialog (the progress window hides while it is up), and how
// deep a new place may lie: the most path levels (drive, folders, the file) it may have, so that
// the item with what it holds still fits in the protection file; 0 for no limit.
struct MissingItemHooks
{
    std::function<void()> beforeDialog;
    std::function<void()> afterDialog;
    int deepestPlace = 0;
};

// The number of levels of a path: "C:\a\b" has 3.
int PathLevels(const std::wstring& path);

// The levels of the elements below an element's child list (0 for none).
int SubtreeLevels(const XmlTree* list);

// Settles one item at path. An object that exists is kept without a question; in Group Policy
// mode everything is kept. On Relocated, path holds the new place, which exists.
MissingItemChoice SettleMissingItem(std::wstring& path, BOOL isFile, BOOL gpoMode, MissingItemAnswers& answers,
                                    const MissingItemHooks& hooks = {});
