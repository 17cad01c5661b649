// The trusted lists' side of the protection file. The lists themselves live in the main frame
// (CMainFrame::trustedUsers, trustedPrograms and trustedNotListed); the trusted pane shows them,
// and it is made when first shown. Until then TrustedListsPart loads, saves and resets them for
// the document, as the pane does.
#pragma once

#include "app/doc/ViewParts.h"

class CMainFrame;
class XmlTree;

// The users' and the programs' sections of the tree into the frame's lists: a configuration
// without the users' section trusts no user; the programs' section keeps what the folder tree's
// reset put in when it is missing.
void ReadTrustedSections(XmlTree* tree, CMainFrame& frame);
void WriteTrustedSections(XmlTree* tree, const CMainFrame& frame);
void SetDefaultTrustedLists(CMainFrame& frame);

class TrustedListsPart : public TrustedViewPart
{
public:
    void LoadFromTree(XmlTree* tree) override;
    void SaveToTree(XmlTree* tree) override;
    void SetDefaultLists() override;
    // Nothing is shown yet: the user bar's trusted mark follows the lists.
    void ShowLists() override;
    // A program is added where it is shown: the trusted pane is shown first.
    void AddProgram(const wchar_t* path) override;
};
