#include "kit/controls/CCheckListCtrl.h"

#include <new>

#include "platform/classlib/MessageMap.h"
#include "platform/classlib/ResourceHandle.h"

namespace {

// The state image (1-based) of each check state; the third state's comes from the owner.
constexpr int kUncheckedImage = 1;
constexpr int kCheckedImage = 5;
constexpr int kThirdStateImages[] = {2, 4, 3};   // by the owner's answer 0, 1, 2

constexpr int kImageSize = 16;
constexpr COLORREF kColor32Mask = RGB(255, 0, 255);

} // namespace

BEGIN_MESSAGE_MAP(CCheckListCtrl, CListCtrl)
    ON_NOTIFY_REFLECT(NM_CLICK, &CCheckListCtrl::OnClick)
    ON_NOTIFY_REFLECT(NM_DBLCLK, &CCheckListCtrl::OnClick)
    ON_NOTIFY_REFLECT(LVN_KEYDOWN, &CCheckListCtrl::OnKeyDown)
END_MESSAGE_MAP()

CCheckListCtrl::CCheckListCtrl() = default;

CCheckListCtrl::~CCheckListCtrl()
{
    delete stateImages_;
}

void CCheckListCtrl::Init(UINT bitmapId, COLORREF mask, BOOL asColor32)
{
    if (bitmapId == 0)
        return;
    auto* images = new (std::nothrow) CImageList;
    if (!images)
        return;
    if (asColor32)
    {
        images->Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, 5, 0);
        auto bitmap = static_cast<HBITMAP>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId),
                                                        IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        if (bitmap)
        {
            ::ImageList_AddMasked(images->GetSafeHandle(), bitmap, kColor32Mask);
            ::DeleteObject(bitmap);
        }
    }
    else
    {
        images->Create(bitmapId, kImageSize, 5, mask);
    }
    // The list is ours: the control must not destroy it with its window.
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    SetImageList(images, LVSIL_STATE);
    delete stateImages_;
    stateImages_ = images;

    RECT client;
    GetClientRect(&client);
    InsertColumn(0, L"", LVCFMT_LEFT, client.right + 100);
}

int CCheckListCtrl::AddItem(const wchar_t* text)
{
    return InsertItem(GetItemCount(), text);
}

int CCheckListCtrl::GetCheck(int row) const
{
    switch (GetItemState(row, LVIS_STATEIMAGEMASK) >> 12)
    {
    case kCheckedImage: return checked;
    case 2:
    case 3:
    case 4: return thirdState;
    default: return unchecked;
    }
}

void CCheckListCtrl::SetCheck(int row, int state)
{
    int image = 0;
    switch (state)
    {
    case unchecked: image = kUncheckedImage; break;
    case checked: image = kCheckedImage; break;
    case thirdState: image = AskThirdStateImage(row); break;
    default: break;
    }
    SetItemState(row, INDEXTOSTATEIMAGEMASK(image), LVIS_STATEIMAGEMASK);
}

int CCheckListCtrl::AskThirdStateImage(int row)
{
    NMCHECKLISTTHIRDSTATE query{};
    query.hdr.hwndFrom = m_hWnd;
    query.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    query.hdr.code = kCheckListThirdStateQuery;
    query.item = row;
    query.result = 2;
    if (CWnd* owner = GetOwner())
        owner->SendMessage(WM_NOTIFY, query.hdr.idFrom, reinterpret_cast<LPARAM>(&query));
    return query.result >= 0 && query.result <= 2 ? kThirdStateImages[query.result] : 0;
}

int CCheckListCtrl::SetAllChecks(int state)
{
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row)
        SetCheck(row, state);
    return count;
}

void CCheckListCtrl::ToggleCheck(int row)
{
    switch (GetCheck(row))
    {
    case unchecked: SetCheck(row, checked); break;
    case checked: SetCheck(row, thirdState); break;
    default: SetCheck(row, unchecked); break;
    }
}

void CCheckListCtrl::SelectItem(int row)
{
    SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CCheckListCtrl::GetFocusedItem() const
{
    return GetNextItem(-1, LVNI_FOCUSED);
}

void CCheckListCtrl::OnClick(NMHDR*, LRESULT* result)
{
    POINT point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UINT flags = 0;
    const int row = HitTest(point, &flags);
    if (row >= 0 && flags == LVHT_ONITEMSTATEICON)
    {
        SelectItem(row);
        ToggleCheck(row);
    }
    *result = 0;
}

void CCheckListCtrl::OnKeyDown(NMHDR* header, LRESULT* result)
{
    if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_SPACE)
    {
        const int row = GetFocusedItem();
        if (row >= 0)
            ToggleCheck(row);
    }
    *result = 0;
}
