// CSWnd: the core library's hold on a window it does not own. Subclass routes the window's
// messages to OnWndMessage until the window is destroyed or Unsubclass is called; what
// OnWndMessage does not handle goes to the window's own procedure.
//
// CSWndEx: the extended form the kit's control wrappers derive from.
#pragma once

#include <windows.h>

class CSWnd {
public:
    CSWnd() = default;
    virtual ~CSWnd();
    CSWnd(const CSWnd&) = delete;
    CSWnd& operator=(const CSWnd&) = delete;

    // FALSE when the window is null, already held by this object, or cannot be subclassed.
    BOOL Subclass(HWND window);
    void Unsubclass();
    HWND GetHwnd() const { return hwnd_; }

protected:
    // TRUE when the message was handled; result is then what the window returns.
    virtual BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The window's own handling of a message.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
    HWND hwnd_ = nullptr;
};

class CSWndEx : public CSWnd {
public:
    CSWndEx() = default;
    ~CSWndEx() override = default;

protected:
    // The extended handling: the control keeps its standard behaviour; right-to-left layout of
    // the parent dialog is mirrored into edit and combo text alignment by the system itself.
    BOOL OnWndMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
