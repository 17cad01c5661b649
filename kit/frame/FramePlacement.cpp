#include "kit/frame/FramePlacement.h"

int FrameShowStateFromShowCmd(UINT showCmd)
{
    if (showCmd == SW_SHOWMINIMIZED)
        return kFrameShowMinimized;
    if (showCmd == SW_SHOWMAXIMIZED)
        return kFrameShowMaximized;
    return kFrameShowNormal;
}

RECT FitRectToWorkArea(const RECT& saved, const RECT& work)
{
    RECT common;
    if (::IntersectRect(&common, &saved, &work))
        return saved;

    const LONG workWidth = work.right - work.left;
    const LONG workHeight = work.bottom - work.top;
    LONG width = saved.right - saved.left;
    LONG height = saved.bottom - saved.top;
    if (workWidth < width)
        width = workWidth - 20;
    if (workHeight < height)
        height = workHeight - 20;

    RECT fitted;
    fitted.left = work.left + (workWidth - width) / 2;
    fitted.right = fitted.left + width;
    fitted.top = work.top + (workHeight - height) / 2;
    fitted.bottom = fitted.top + height;
    return fitted;
}

RECT FrameRectToSave(int show, const RECT& loaded, const RECT& current, const RECT& normalPosition)
{
    if (show == kFrameShowNormal)
        return current;
    if (loaded.bottom == loaded.top)
        return normalPosition;
    return loaded;
}
