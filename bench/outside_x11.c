/* The outside check's hands on an X display without a window manager:
 * giving a program's window the input focus, as a window manager would when
 * the user clicks it, and typing keys into it as real input.
 *
 *   outside_x11 focus TITLE   focus the first mapped top-level window whose
 *                             name contains TITLE; prints its id; fails when
 *                             none is found or the focus did not move there
 *   outside_x11 focused       prints the window holding the focus
 *   outside_x11 key KEYSYM    presses and releases one key (e.g. "x", "End")
 *
 * Keys go through the XTEST extension when its library is present (loaded
 * at run time, as its headers are often not installed), else as events sent
 * to the focused window.
 *
 * Build: cc -O2 -o outside_x11 outside_x11.c -lX11 -ldl */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static Window findNamed(Display* d, Window w, const char* title)
{
    XWindowAttributes a;
    char* name = NULL;
    if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable && XFetchName(d, w, &name) && name) {
        const int match = strstr(name, title) != NULL;
        XFree(name);
        if (match)
            return w;
    }
    Window root, parent, *children = NULL;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i)
            found = findNamed(d, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

static Window focusedWindow(Display* d)
{
    Window w;
    int revert;
    XGetInputFocus(d, &w, &revert);
    return w;
}

static int focus(Display* d, const char* title)
{
    const Window w = findNamed(d, DefaultRootWindow(d), title);
    if (!w) {
        fprintf(stderr, "no mapped window named like \"%s\"\n", title);
        return 1;
    }
    XRaiseWindow(d, w);
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    XSync(d, False);
    usleep(100 * 1000);
    const Window now = focusedWindow(d);
    printf("0x%lx\n", (unsigned long)w);
    if (now != w) {
        fprintf(stderr, "the focus is on 0x%lx, not 0x%lx\n", (unsigned long)now, (unsigned long)w);
        return 1;
    }
    return 0;
}

typedef int (*FakeKeyEvent)(Display*, unsigned int, Bool, unsigned long);

static int key(Display* d, const char* keysymName)
{
    const KeySym sym = XStringToKeysym(keysymName);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (!code) {
        fprintf(stderr, "no key for \"%s\"\n", keysymName);
        return 1;
    }
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    FakeKeyEvent fake = xtst ? (FakeKeyEvent)dlsym(xtst, "XTestFakeKeyEvent") : NULL;
    if (fake) {
        fake(d, code, True, CurrentTime);
        fake(d, code, False, CurrentTime);
        XSync(d, False);
        return 0;
    }
    const Window target = focusedWindow(d);
    XKeyEvent e;
    memset(&e, 0, sizeof e);
    e.display = d;
    e.window = target;
    e.root = DefaultRootWindow(d);
    e.subwindow = None;
    e.time = CurrentTime;
    e.same_screen = True;
    e.keycode = code;
    e.type = KeyPress;
    XSendEvent(d, target, True, KeyPressMask, (XEvent*)&e);
    e.type = KeyRelease;
    XSendEvent(d, target, True, KeyReleaseMask, (XEvent*)&e);
    XSync(d, False);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s focus TITLE | focused | key KEYSYM\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    int rc = 2;
    if (!strcmp(argv[1], "focus") && argc == 3)
        rc = focus(d, argv[2]);
    else if (!strcmp(argv[1], "focused")) {
        printf("0x%lx\n", (unsigned long)focusedWindow(d));
        rc = 0;
    } else if (!strcmp(argv[1], "key") && argc == 3)
        rc = key(d, argv[2]);
    else
        fprintf(stderr, "usage: %s focus TITLE | focused | key KEYSYM\n", argv[0]);
    XCloseDisplay(d);
    return rc;
}
