// CSPropSheet: the core library's property sheet in wizard style. It holds the page buffers its
// pages describe themselves in; the pages stay the caller's. Run asks the prompt layer first (the
// first page's dialog id as the question's id), so a test answers it without a window.
#pragma once

#include "platform/core/CSPropPage.h"

#include <windows.h>
#include <prsht.h>

#include <string>
#include <vector>

// Gives a wizard sheet's Back, Next, Finish, Cancel and Help buttons the loaded language's texts.
void SetWizardButtonTexts(HWND sheet);

class CSPropSheet {
public:
    // pageCount: the number of page buffers; watermarkId, headerId: the wizard's bitmaps in the
    // instance (0 for none); style: kept for the sheet's layout.
    CSPropSheet(HWND parent, HINSTANCE instance, int pageCount, const wchar_t* caption,
                UINT watermarkId = 0, UINT headerId = 0, int style = 0);
    ~CSPropSheet() = default;
    CSPropSheet(const CSPropSheet&) = delete;
    CSPropSheet& operator=(const CSPropSheet&) = delete;

    // The buffer for the page at a position; null outside 0 to pageCount - 1.
    PROPSHEETPAGEW* GetPageBuf(int position);
    // Adds the next page; FALSE when every buffer is taken or the page is null.
    BOOL AddPage(CSPropPage* page);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }

    // Runs the wizard: positive when finished, 0 when cancelled, -1 when it could not be shown.
    INT_PTR Run(int startPage = 0);

private:
    HWND parent_;
    HINSTANCE instance_;
    std::wstring caption_;
    UINT watermarkId_;
    UINT headerId_;
    std::vector<PROPSHEETPAGEW> buffers_;
    std::vector<CSPropPage*> pages_;
};
