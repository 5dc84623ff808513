// A UI Automation client as a screen reader starts: it waits for a program's
// window to come up (the first visible top-level Qt window) and to the
// foreground, waits DELAY milliseconds more, and asks the window for its root
// element (WM_GETOBJECT with UiaRootObjectId), once. Prints the window's title.
//   uiaclient.exe [DELAY]
// Exit status 0 once asked, 1 when no window came within a minute.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

constexpr LPARAM uiaRootObjectId = -25;

BOOL CALLBACK findQtWindow(HWND window, LPARAM found)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (IsWindowVisible(window) && std::wcsncmp(className, L"Qt", 2) == 0) {
        *reinterpret_cast<HWND *>(found) = window;
        return FALSE;
    }
    return TRUE;
}

std::string titleOf(HWND window)
{
    wchar_t title[512] = {};
    const int length = GetWindowTextW(window, title, 512);
    std::string result(size_t(length) * 4, '\0');
    const int size = WideCharToMultiByte(
            CP_UTF8, 0, title, length, result.data(), int(result.size()), nullptr, nullptr);
    result.resize(size_t(size > 0 ? size : 0));
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    const int delay = argc > 1 ? std::atoi(argv[1]) : 0;
    HWND window = nullptr;
    for (int i = 0; i < 600 && !window; ++i) {
        EnumWindows(findQtWindow, reinterpret_cast<LPARAM>(&window));
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "uiaclient: no window came up\n");
        return 1;
    }
    bool foreground = false;
    for (int i = 0; i < 100 && !foreground; ++i) {
        foreground = GetForegroundWindow() == window;
        if (!foreground)
            Sleep(100);
    }
    Sleep(DWORD(delay));
    DWORD_PTR result = 0;
    const bool answered = SendMessageTimeoutW(window, WM_GETOBJECT, 0, uiaRootObjectId,
                                  SMTO_ABORTIFHUNG, 10000, &result)
            != 0;
    std::printf("uiaclient: asked \"%s\"%s for its root element%s\n", titleOf(window).c_str(),
            foreground ? " (in the foreground)" : " (not in the foreground)",
            answered ? "" : ": no answer");
    std::fflush(stdout);
    return answered ? 0 : 1;
}
