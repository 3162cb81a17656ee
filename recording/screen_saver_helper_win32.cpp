// A process for the screen-saver tests to start from a copy named *.scr (or any other name). It
// ends by itself after two minutes, so that a test that stopped half-way leaves nothing running
// for long. A program without a console: Wine would start a console host for a console program,
// and that host keeps the test's output pipe open after the test has ended, so that ctest waits.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Sleep(120000);
    return 0;
}
