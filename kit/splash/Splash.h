// The splash screen: a picture in a top-most window of a thread of its own, while the calling
// thread goes on. Only one splash is remembered at a time; callers that may find one up ask
// IsSplashUp first.
#pragma once
#include <windows.h>

class SplashLink;

// Starts the splash thread showing picture pictureId (resource type "DIB"). The texts are drawn
// only when the product text position has both coordinates 0 or more. A thread that cannot be
// started shows nothing and leaves nothing remembered.
void StartSplash(int pictureId, POINT productTextPosition, POINT makerTextPosition, COLORREF textColour);
// Closes the remembered splash, if any, and returns once its window has handled the close;
// the splash is then forgotten. Safe whenever it is called, also after the splash closed itself.
void CloseSplash();
// TRUE while a splash is remembered.
BOOL IsSplashUp();

// Forgets the remembered splash when it is the one of this link (its window closing itself).
void ForgetRunningSplash(const SplashLink* link);

// While one exists, splash windows started afterwards note their creation, their end and the
// characters typed to them to this owner window (GetMakerMessageId, codes 15, 17 and 18).
class SplashAbout
{
public:
    explicit SplashAbout(HWND owner);
    virtual ~SplashAbout();
    SplashAbout(const SplashAbout&) = delete;
    SplashAbout& operator=(const SplashAbout&) = delete;
};
