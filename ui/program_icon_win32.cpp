#include "ui/program_icon_win32.h"

HICON LoadProgramIcon(int id, int sizeMetric)
{
    // "LoadImageW function": not shared, as a shared icon would be found again at the size it
    // was first loaded at.
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}
