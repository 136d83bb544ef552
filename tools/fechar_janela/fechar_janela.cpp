// Test-only: asks an X window to close the way a window manager does, with a
// WM_DELETE_WINDOW message, so that tests can close a frameless window on a
// screen that has no window manager.
// usage: fechar_janela <window id>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fechar_janela <window id>\n");
        return 2;
    }
    Display* tela = XOpenDisplay(nullptr);
    if (!tela) {
        std::fprintf(stderr, "fechar_janela: no display\n");
        return 1;
    }
    Window janela = std::strtoul(argv[1], nullptr, 0);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = janela;
    e.xclient.message_type = XInternAtom(tela, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(tela, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    Status ok = XSendEvent(tela, janela, False, NoEventMask, &e);
    XSync(tela, False);
    XCloseDisplay(tela);
    return ok ? 0 : 1;
}
