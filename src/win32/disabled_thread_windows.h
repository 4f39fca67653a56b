// Keeps this thread's other top-level windows disabled while a modal box of ours is open.
#pragma once

#include <windows.h>

#include <vector>

class DisabledThreadWindows {
public:
    // Disables every enabled top-level window of this thread (pages, their owned popups, hidden
    // ones alike) except `keep`; windows that were disabled already are left alone.
    explicit DisabledThreadWindows(HWND keep = nullptr);
    ~DisabledThreadWindows() { restore(); }
    DisabledThreadWindows(const DisabledThreadWindows&) = delete;
    DisabledThreadWindows& operator=(const DisabledThreadWindows&) = delete;

    // Enables again the windows it disabled that still exist. Call before the box goes, so that
    // the system can hand activation back to a page.
    void restore();

private:
    std::vector<HWND> disabled_;
};
