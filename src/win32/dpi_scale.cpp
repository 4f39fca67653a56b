// Units to pixels, and the monitors' DPI from shcore where Windows has it (8.1 and later).
#include "dpi_scale.h"

#include <string>

#include "gdi_scope.h"
#include "handles.h"

namespace {

constexpr char kShellScaling[] = "shcore.dll";
constexpr char kGetDpiForMonitor[] = "GetDpiForMonitor";
constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI: the DPI the user's scaling asks for

using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// floor and ceiling of units * dpi / 96, for units >= 0 as every place has.
int floor_pixels(int units, int dpi) { return units * dpi / DpiScale::kBaseDpi; }
int ceil_pixels(int units, int dpi) { return (units * dpi + DpiScale::kBaseDpi - 1) / DpiScale::kBaseDpi; }

// Bound once from the system folder's copy; null before Windows 8.1, where every monitor has the
// system's DPI.
GetDpiForMonitorFn bound_get_dpi_for_monitor() {
    static UniqueModule library;
    static GetDpiForMonitorFn function = [] {
        char system_folder[MAX_PATH];
        const UINT length = GetSystemDirectoryA(system_folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return GetDpiForMonitorFn{};
        library.reset(LoadLibraryA((std::string(system_folder) + "\\" + kShellScaling).c_str()));
        if (!library) return GetDpiForMonitorFn{};
        return reinterpret_cast<GetDpiForMonitorFn>(
            reinterpret_cast<void*>(GetProcAddress(library.get(), kGetDpiForMonitor)));
    }();
    return function;
}

int system_dpi() {
    const WindowDc screen = window_dc(nullptr);
    return screen.get().second ? GetDeviceCaps(screen.get().second, LOGPIXELSY) : DpiScale::kBaseDpi;
}

DpiScale monitor_scale(HMONITOR monitor) {
    UINT x = 0, y = 0;
    if (const GetDpiForMonitorFn get = bound_get_dpi_for_monitor();
        get && monitor && SUCCEEDED(get(monitor, kEffectiveDpi, &x, &y)))
        return DpiScale(static_cast<int>(y));
    return DpiScale(system_dpi());
}

}  // namespace

RECT DpiScale::pixels(const Rect& place) const {
    return RECT{pixels(place.left), pixels(place.top), pixels(place.left + place.width),
                pixels(place.top + place.height)};
}

RECT DpiScale::covering(const RECT& units) const {
    return RECT{floor_pixels(units.left, dpi_), floor_pixels(units.top, dpi_), ceil_pixels(units.right, dpi_),
                ceil_pixels(units.bottom, dpi_)};
}

int DpiScale::metric(int index) const { return MulDiv(GetSystemMetrics(index), dpi_, system_dpi()); }

DpiScale scale_at(POINT screen) { return monitor_scale(MonitorFromPoint(screen, MONITOR_DEFAULTTONEAREST)); }

DpiScale scale_at_screen_centre() {
    return scale_at(POINT{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2});
}
