// FrameBar: a toolbar the user rearranges in the toolbar control's own customisation dialog.
// Its buttons come from a table of command ids whose position is the button's image index; the
// arrangement (the layout: command ids in button order, 0 a separator) is kept as a REG_BINARY
// value in the console's settings subtree, and the owner's default layout is used when none is
// stored and when the user resets the bar.
//
// Owner sequence: construct -> create the window -> images -> LoadToolBar when the buttons come
// from a resource -> SetLayoutStore (the stored layout, else the default).
#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "kit/toolbar/CToolBar2.h"
#include "platform/prompt/Placement.h"

class FrameBar : public CToolBar2
{
public:
    // ids: the button-id table (the owner's; count 0 means up to the first 0), or null to read
    // it from the toolbar resource when needed. dropDownIds: zero-terminated, the owner's.
    explicit FrameBar(const WORD* ids = nullptr, WORD count = 0, const WORD* dropDownIds = nullptr);
    ~FrameBar() override;

    BOOL LoadToolBar(UINT resourceId);
    // name: the registry value of the layout (the owner's string); count 0 with a layout means
    // up to the first 0xFFFF. Applies the stored layout, else the default one.
    void SetLayoutStore(const wchar_t* name, const WORD* defaultLayout, int count);
    void ApplyLayout(const WORD* layout, unsigned count);
    BOOL LoadLayout();
    void SaveLayout();
    void DeleteSavedLayout();
    // The layout the bar shows now.
    std::vector<WORD> GetLayout() const;

    void LoadButtonIds(UINT resourceId);
    void FreeButtonIds();
    int FindButtonIdIndex(int id) const;
    BOOL IsDropDownId(int id) const;
    WORD GetButtonIdCount() const { return idCount; }
    void SetHelpId(int id) { helpId = id; }

    // The registry key that holds the layouts: the settings subtree, which the settings file
    // carries and start-up's clean-up of obsolete toolbar values does not touch.
    static std::wstring LayoutKeyPath();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The bar's buttons were made again: by a layout applied (at start, on a reset) or by the
    // customisation dialog. Buttons come back plain; an owner that gives them captions or hides
    // some does it again here.
    virtual void OnButtonsRebuilt() {}
    // The name the customisation dialog lists for a command: the third "\n"-separated part of
    // its string entry. size is in characters; the name always ends with 0.
    virtual void GetButtonName(UINT id, wchar_t* buffer, int size) const;

private:
    BOOL OnCustomizeNotify(NMHDR* header, LRESULT* result);
    void FillButtonInfo(NMTOOLBARW* info, LRESULT* result) const;

    int helpId = 0;
    UINT resourceId = 0;
    const wchar_t* layoutName = nullptr;
    WORD* ids = nullptr;
    WORD idCount = 0;
    int tableOwned = 1;
    const WORD* dropDownIds = nullptr;
    WORD dropDownCount = 0;
    std::vector<WORD> defaultLayout;
    // While the customisation dialog is up: it opens centred over the frame, as every dialog of
    // the console does (the toolbar control places it at the corner of the screen).
    std::unique_ptr<qx::prompt::CentredOnOwner> customizing;
};
