// QSWPageCommon: the user page, whose levels the restriction sets.
#include "app/wizard/QSWPageCommon.h"

#include <string>

#include "app/records/FolderItemData.h"
#include "app/wizard/ProtectionWizardHost.h"
#include "app/wizard/ProtectionWizardModel.h"
#include "app/wizard/WizardIds.h"
#include "platform/core/TextFormat.h"

namespace {

using qx::core::FormatText;

} // namespace

void QSWPageCommon::ActivateUserPage()
{
    ProtectionWizardState& state = WizardState();
    ProtectionWizardHost* host = Host();
    SetPromptWithPath(IDC_WIZ_PROMPT, 42125);
    userList_.ResetContent();
    if (!host)
        return;
    int selected = -1;
    int currentRow = 0;
    for (WORD id : host->GetUserIds()) {
        std::wstring text = host->GetUserDisplayName(id);
        BYTE access = 0;
        BYTE visibility = 0;
        if (state.record)
            state.record->GetLevels(id, &access, &visibility);
        if (access || visibility) {
            wchar_t levels[256] = {};
            AttrItemData::FormatLevels(levels, std::size(levels), id == 0, access, visibility);
            text = FormatText(L"%.200s: ", text.c_str()) + levels;
            if (text.size() > 255)
                text.resize(255);
        }
        const int row = userList_.AddString(text.c_str(), id);
        if (state.user >= 0 && id == state.user)
            selected = row;
        if (id == host->GetCurrentUser())
            currentRow = row;
    }
    if (selected < 0) {
        selected = currentRow;
        state.user = 0;
    }
    userList_.SetCurSel(selected);
}

BOOL QSWPageCommon::LeaveUserPage()
{
    const int row = userList_.GetCurSel();
    if (row >= 0)
        WizardState().user = static_cast<int>(userList_.GetItemData(row));
    return TRUE;
}
