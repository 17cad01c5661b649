#include "platform/core/CSPropSheet.h"

#include "platform/prompt/Placement.h"
#include "platform/prompt/Prompt.h"
#include "platform/util/Lang.h"

CSPropSheet::CSPropSheet(HWND parent, HINSTANCE instance, int pageCount, const wchar_t* caption,
                         UINT watermarkId, UINT headerId, int /*style*/)
    : parent_(parent),
      instance_(instance ? instance : ::GetModuleHandleW(nullptr)),
      caption_(caption ? caption : L""),
      watermarkId_(watermarkId),
      headerId_(headerId),
      buffers_(static_cast<size_t>(pageCount > 0 ? pageCount : 0)) {}

PROPSHEETPAGEW* CSPropSheet::GetPageBuf(int position) {
    if (position < 0 || position >= static_cast<int>(buffers_.size()))
        return nullptr;
    return &buffers_[static_cast<size_t>(position)];
}

BOOL CSPropSheet::AddPage(CSPropPage* page) {
    if (!page || pages_.size() >= buffers_.size())
        return FALSE;
    pages_.push_back(page);
    return TRUE;
}

namespace {

// The wizard's buttons as the property sheet numbers them.
constexpr int kBackButton = 0x3023;
constexpr int kNextButton = 0x3024;
constexpr int kFinishButton = 0x3025;
constexpr int kHelpButton = 9;

// The sheet's own buttons carry the system's words; they take the loaded language's instead.
int CALLBACK SheetCallback(HWND sheet, UINT message, LPARAM data) {
    if (message == PSCB_PRECREATE && data && ::IsLangRTL()) {
        // A right-to-left language mirrors the sheet, and its pages with it, as it does every
        // other window of the console.
        auto* words = reinterpret_cast<WORD*>(data);
        const bool extended = words[0] == 1 && words[1] == 0xFFFF;
        DWORD* exStyle = extended ? reinterpret_cast<DWORD*>(words + 4)
                                  : &reinterpret_cast<DLGTEMPLATE*>(data)->dwExtendedStyle;
        *exStyle |= WS_EX_LAYOUTRTL;
    }
    if (message == PSCB_INITIALIZED)
        SetWizardButtonTexts(sheet);
    return 0;
}

} // namespace

void SetWizardButtonTexts(HWND sheet) {
    const struct {
        int button;
        UINT textId;
    } kButtons[] = {{kBackButton, 50012}, {kNextButton, 50013}, {kFinishButton, 50004},
                    {IDCANCEL, 50003},    {kHelpButton, 50005}};
    for (const auto& entry : kButtons) {
        if (HWND button = ::GetDlgItem(sheet, entry.button); button && ::HasLangString(entry.textId))
            ::SetWindowTextW(button, ::GetLangString(entry.textId));
    }
}

INT_PTR CSPropSheet::Run(int startPage) {
    if (pages_.empty())
        return -1;
    qx::prompt::Question question;
    question.kind = qx::prompt::Kind::Dialog;
    question.id = std::to_wstring(pages_.front()->GetDialogId());
    question.caption = caption_;
    if (std::optional<qx::prompt::Answer> answer = qx::prompt::Ask(question))
        return answer->result;

    for (CSPropPage* page : pages_)
        page->shown_ = 0;
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_WIZARD | PSH_NOAPPLYNOW | PSH_USECALLBACK;
    header.pfnCallback = SheetCallback;
    header.hwndParent = qx::prompt::OwnerFor(parent_);
    header.hInstance = instance_;
    header.pszCaption = caption_.c_str();
    header.nPages = static_cast<UINT>(pages_.size());
    header.nStartPage = startPage >= 0 && startPage < static_cast<int>(pages_.size())
                            ? static_cast<UINT>(startPage) : 0;
    header.ppsp = buffers_.data();
    // The bitmaps belong to the larger wizard style; without them the classic one is used.
    if (watermarkId_ && headerId_ &&
        ::FindResourceW(instance_, MAKEINTRESOURCEW(watermarkId_), MAKEINTRESOURCEW(2)) &&
        ::FindResourceW(instance_, MAKEINTRESOURCEW(headerId_), MAKEINTRESOURCEW(2))) {
        header.dwFlags |= PSH_WIZARD97 | PSH_WATERMARK | PSH_HEADER;
        header.pszbmWatermark = MAKEINTRESOURCEW(watermarkId_);
        header.pszbmHeader = MAKEINTRESOURCEW(headerId_);
    }
    qx::prompt::CentredOnOwner centred;
    return ::PropertySheetW(&header);
}
