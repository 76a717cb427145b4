"""The few Xlib calls that no command-line tool makes, through ctypes on libX11."""

import ctypes

_XA_ATOM = 4
_XA_CARDINAL = 6
_XA_PIXMAP = 20
_CLIENT_MESSAGE = 33
_NO_EVENT_MASK = 0
_RETAIN_PERMANENT = 1
_PROP_MODE_REPLACE = 0

_c = ctypes


class _ClientMessage(_c.Structure):
    _fields_ = [
        ("type", _c.c_int),
        ("serial", _c.c_ulong),
        ("send_event", _c.c_int),
        ("display", _c.c_void_p),
        ("window", _c.c_ulong),
        ("message_type", _c.c_ulong),
        ("format", _c.c_int),
        ("data", _c.c_long * 5),
    ]


class _Event(_c.Union):
    _fields_ = [("client", _ClientMessage), ("pad", _c.c_long * 24)]


def _library():
    lib = _c.CDLL("libX11.so.6")
    signatures = {
        "XOpenDisplay": (_c.c_void_p, [_c.c_char_p]),
        "XCloseDisplay": (_c.c_int, [_c.c_void_p]),
        "XDefaultRootWindow": (_c.c_ulong, [_c.c_void_p]),
        "XInternAtom": (_c.c_ulong, [_c.c_void_p, _c.c_char_p, _c.c_int]),
        "XCreatePixmap": (_c.c_ulong, [_c.c_void_p, _c.c_ulong, _c.c_uint, _c.c_uint, _c.c_uint]),
        "XCreateGC": (_c.c_void_p, [_c.c_void_p, _c.c_ulong, _c.c_ulong, _c.c_void_p]),
        "XFreeGC": (_c.c_int, [_c.c_void_p, _c.c_void_p]),
        "XSetForeground": (_c.c_int, [_c.c_void_p, _c.c_void_p, _c.c_ulong]),
        "XFillRectangle": (
            _c.c_int,
            [_c.c_void_p, _c.c_ulong, _c.c_void_p, _c.c_int, _c.c_int, _c.c_uint, _c.c_uint],
        ),
        "XChangeProperty": (
            _c.c_int,
            [_c.c_void_p, _c.c_ulong, _c.c_ulong, _c.c_ulong, _c.c_int, _c.c_int, _c.c_void_p,
             _c.c_int],
        ),
        "XSetWindowBackgroundPixmap": (_c.c_int, [_c.c_void_p, _c.c_ulong, _c.c_ulong]),
        "XClearWindow": (_c.c_int, [_c.c_void_p, _c.c_ulong]),
        "XSetCloseDownMode": (_c.c_int, [_c.c_void_p, _c.c_int]),
        "XSendEvent": (_c.c_int, [_c.c_void_p, _c.c_ulong, _c.c_int, _c.c_long, _c.c_void_p]),
        "XSync": (_c.c_int, [_c.c_void_p, _c.c_int]),
        "XCreateSimpleWindow": (
            _c.c_ulong,
            [_c.c_void_p, _c.c_ulong, _c.c_int, _c.c_int, _c.c_uint, _c.c_uint, _c.c_uint,
             _c.c_ulong, _c.c_ulong],
        ),
        "XMapWindow": (_c.c_int, [_c.c_void_p, _c.c_ulong]),
        "XDestroyWindow": (_c.c_int, [_c.c_void_p, _c.c_ulong]),
    }
    for name, (result, arguments) in signatures.items():
        function = getattr(lib, name)
        function.restype = result
        function.argtypes = arguments
    return lib


class Display:
    """One connection to the X server named by `name` (":N")."""

    def __init__(self, name):
        self._x = _library()
        self._display = self._x.XOpenDisplay(name.encode())
        if not self._display:
            raise RuntimeError(f"cannot open X display {name}")

    def close(self):
        if self._display:
            self._x.XCloseDisplay(self._display)
            self._display = None

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _atom(self, name):
        return self._x.XInternAtom(self._display, name.encode(), 0)

    def publish_root_colour(self, rgb):
        """Makes a solid colour the root's background pixmap and publishes it for compositors.

        A compositor paints the desktop from the pixmap named by _XROOTPMAP_ID; a plain
        background colour (xsetroot -solid) stays invisible behind it. The pixmap must outlive
        this connection, hence the permanent close-down mode.
        """
        x, d = self._x, self._display
        root = x.XDefaultRootWindow(d)
        pixmap = x.XCreatePixmap(d, root, 8, 8, 24)
        gc = x.XCreateGC(d, pixmap, 0, None)
        x.XSetForeground(d, gc, (rgb[0] << 16) | (rgb[1] << 8) | rgb[2])
        x.XFillRectangle(d, pixmap, gc, 0, 0, 8, 8)
        x.XFreeGC(d, gc)
        value = _c.c_ulong(pixmap)
        for name in ("_XROOTPMAP_ID", "_XSETROOT_ID"):
            x.XChangeProperty(d, root, self._atom(name), _XA_PIXMAP, 32, _PROP_MODE_REPLACE,
                              _c.byref(value), 1)
        x.XSetWindowBackgroundPixmap(d, root, pixmap)
        x.XClearWindow(d, root)
        x.XSetCloseDownMode(d, _RETAIN_PERMANENT)
        x.XSync(d, 0)

    def send_delete_window(self, window):
        """Sends what a window manager sends when the user closes a window."""
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.send_event = 1
        event.client.window = window
        event.client.message_type = self._atom("WM_PROTOCOLS")
        event.client.format = 32
        event.client.data[0] = self._atom("WM_DELETE_WINDOW")
        event.client.data[1] = 0  # CurrentTime
        self._x.XSendEvent(self._display, window, 0, _NO_EVENT_MASK, _c.byref(event))
        self._x.XSync(self._display, 0)

    def create_panel(self, x, y, width, height, strut):
        """Maps a dock window that reserves `strut` (left, right, top, bottom) of the screen's
        edges, as a desktop panel does; a window manager takes it out of the work area. The
        panel lives as long as this connection or until destroy_window."""
        x_, d = self._x, self._display
        root = x_.XDefaultRootWindow(d)
        window = x_.XCreateSimpleWindow(d, root, x, y, width, height, 0, 0, 0)
        left, right, top, bottom = strut
        rows, columns = (y, y + height - 1), (x, x + width - 1)
        partial = (_c.c_long * 12)(left, right, top, bottom, *rows, *rows, *columns, *columns)
        x_.XChangeProperty(d, window, self._atom("_NET_WM_STRUT_PARTIAL"), _XA_CARDINAL, 32,
                           _PROP_MODE_REPLACE, partial, 12)
        x_.XChangeProperty(d, window, self._atom("_NET_WM_STRUT"), _XA_CARDINAL, 32,
                           _PROP_MODE_REPLACE, partial, 4)
        dock = _c.c_ulong(self._atom("_NET_WM_WINDOW_TYPE_DOCK"))
        x_.XChangeProperty(d, window, self._atom("_NET_WM_WINDOW_TYPE"), _XA_ATOM, 32,
                           _PROP_MODE_REPLACE, _c.byref(dock), 1)
        x_.XMapWindow(d, window)
        x_.XSync(d, 0)
        return window

    def destroy_window(self, window):
        self._x.XDestroyWindow(self._display, window)
        self._x.XSync(self._display, 0)
