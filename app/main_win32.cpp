// The entry point of Tarvelo.exe.
#include <windows.h>

#include "app/tarvelo_app_win32.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    CTarveloApp app;
    return app.Run();
}
