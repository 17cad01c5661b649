// The seven predefined filters: their definitions (one string resource each, fields split at
// tab characters), the folder placeholders resolved on this computer, and the list the filters
// view resets itself to and compares its rows with. Window-free.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "views/filters/FilterRecords.h"

// The resources of the definitions, in list order.
constexpr UINT kFirstPredefinedFilter = 8001;
constexpr UINT kLastPredefinedFilter = 8007;
// The names and comments in the other languages: UI strings 42263 + 2k and 42264 + 2k.
constexpr UINT kPredefinedNameString = 42263;

// What the placeholders of the two folder texts stand for.
struct FolderPlaceholders {
    std::wstring program;             // %h: the console's folder
    std::wstring programShort;        // %hs
    std::wstring windows;             // %w
    std::wstring system;              // %s
    std::wstring programFiles;        // %pf
    std::wstring programFilesShort;   // %pfs

    // The values on this computer.
    static FolderPlaceholders OfThisComputer(HINSTANCE program);
    // Starts asking for them on a thread of its own: the start-up asks while the master-password
    // question is up, and the first Prepared for the same program takes that answer.
    static void Prepare(HINSTANCE program);
    // As OfThisComputer, from the preparation when one was begun for the program.
    static FolderPlaceholders Prepared(HINSTANCE program);
};

struct PredefinedFilter {
    int index = -1;
    std::wstring name;
    std::wstring fields[kFilterFieldTotal];
};

// Fields 3 to 10 of a definition (fields 0 to 2 are not read; a missing field is empty).
PredefinedFilter ParsePredefinedFilter(const std::wstring& definition);

// Every placeholder of the text replaced by its value, in one pass, so that a value put in is
// never searched again. A placeholder in a token without quotes whose value holds a separator
// gets the token quoted, so that the folder stays one token.
std::wstring ResolveFolderPlaceholders(const std::wstring& text, const FolderPlaceholders& values);

class PredefinedFilterList {
public:
    // The definition of a resource, empty when there is none.
    using DefinitionSource = std::function<std::wstring(UINT id)>;
    // The name and comments of a filter in the user interface's language, given the resource's.
    using Translation = std::function<void(UINT id, std::wstring* name, std::wstring* comments)>;

    // Builds the list when it is empty: the non-empty definitions in resource order, indexed from
    // 0, their folder texts resolved.
    void Build(const DefinitionSource& source, const FolderPlaceholders& values, const Translation& translate);
    void Clear() { filters_.clear(); }
    bool IsEmpty() const { return filters_.empty(); }
    int GetCount() const { return static_cast<int>(filters_.size()); }

    // The filter with that index; null when none has it.
    const PredefinedFilter* Get(int index) const;
    // The index of the first filter equal in all eight texts (case counts), or -1.
    int Find(const std::wstring& name, const std::wstring* fields) const;

private:
    std::vector<PredefinedFilter> filters_;
};
