/*
 * Asks the windows of one process to close, through the default X display. It walks the window
 * tree from the root, gathers the viewable windows whose _NET_WM_PID matches, and sends each one a
 * WM_DELETE_WINDOW message. The result counts the windows asked, not those that closed, and is 0
 * when no display opens.
 */
#include "finestre_x.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

// The process that made the window, as Qt and the other toolkits record it; 0 when unknown.
long processoDi(Display* d, Window w, Atom pid)
{
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dati = nullptr;
    long r = 0;
    // Xlib hands back items of format 32 as longs, even where a long has 64 bits, hence the cast
    // below.
    if (XGetWindowProperty(d, w, pid, 0, 1, False, XA_CARDINAL, &tipo, &formato, &n, &resto, &dati) == Success &&
        dati && n == 1 && formato == 32)
        r = *reinterpret_cast<long*>(dati);
    if (dati)
        XFree(dati);
    return r;
}

void finestreVisibili(Display* d, Window w, Atom pid, pid_t processo, std::vector<Window>& trovate)
{
    XWindowAttributes a;
    if (processoDi(d, w, pid) == processo && XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable)
        trovate.push_back(w);
    // The search goes on below a window that does not match, because window managers often put
    // client windows inside frames of their own.
    Window radice = 0, genitore = 0, *figli = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &radice, &genitore, &figli, &n))
        return;
    for (unsigned int i = 0; i < n; ++i)
        finestreVisibili(d, figli[i], pid, processo, trovate);
    if (figli)
        XFree(figli);
}

}  // namespace

int chiudiFinestreDi(pid_t processo)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 0;
    const Atom pid = XInternAtom(d, "_NET_WM_PID", False);
    const Atom protocolli = XInternAtom(d, "WM_PROTOCOLS", False);
    const Atom chiudi = XInternAtom(d, "WM_DELETE_WINDOW", False);
    std::vector<Window> trovate;
    finestreVisibili(d, DefaultRootWindow(d), pid, processo, trovate);
    for (Window w : trovate) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = protocolli;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(chiudi);
        e.xclient.data.l[1] = CurrentTime;
        // With an empty mask the event goes to the client that created the window.
        XSendEvent(d, w, False, NoEventMask, &e);
    }
    XFlush(d);
    XCloseDisplay(d);
    return int(trovate.size());
}
