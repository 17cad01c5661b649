#include "app/frame/OptionsSection.h"

#include "app/config/QXTree.h"
#include "app/frame/ConfigFormat.h"
#include "platform/core/Options.h"

#include <vector>

BOOL ReadOptionsSectionInto(XmlTree* tree, AppOpts2& protOptions, AppOpts& uiOptions)
{
    protOptions.Reset();
    XmlTree* root = GetConfigRoot(tree);
    CheckConfigFormat(root != nullptr);
    XmlTree* section = FindOptionsSection(root);
    if (!section) {
        protOptions.LoadOldFromIni();
        return FALSE;
    }

    POSITION pos = section->GetHeadPos();
    if (const XmlTreeItem* first = pos ? section->GetItemAt(pos) : nullptr; first && QXTree::IsData(first))
        protOptions.UnSerializeFrom(QXTree::GetItemBody(first));

    if (!uiOptions.IsOn(kAppOptSafeModeMoved)) {
        protOptions.Set(kProtOptSafeMode, uiOptions.IsOn(kAppOptOldSafeMode));
        uiOptions.Set(kAppOptSafeModeMoved, TRUE);
        uiOptions.Store();
    }
    return TRUE;
}

void WriteOptionsSectionFrom(XmlTree* tree, AppOpts2& protOptions)
{
    XmlTree* root = GetConfigRoot(tree);
    CheckConfigFormat(root != nullptr);
    const int length = protOptions.SerializeTo(0, nullptr, 0);
    std::vector<wchar_t> text(length > 0 ? length : 1, L'\0');
    if (length > 0)
        protOptions.SerializeTo(0, text.data(), length);
    XmlTree* section = AddOptionsSection(root);
    QXTree::AddData(section, text.data());
    protOptions.DeleteOldIni();
}
