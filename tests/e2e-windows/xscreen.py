#!/usr/bin/python3
"""What the Windows end-to-end test reads from, and puts on, the X display ($DISPLAY).

  xscreen.py shot FILE [X Y W H]       the screen (or part of it) as a PNG file
  xscreen.py find RRGGBB X Y W H       "X Y W H": the box around the pixels of exactly that colour
                                       in the area; status 1 when there are none
  xscreen.py colours X Y W H           "RRGGBB COUNT" a line, for every colour in the area
  xscreen.py row Y X1 X2               the runs of one colour along a row from X1 to X2, as
                                       "X:RRGGBB" (where the run starts) separated by spaces
  xscreen.py underneath RRGGBB X Y W H TITLE LOG
                                       a plain window of that colour and place, without a frame,
                                       that appends "X Y" (screen pixels) to LOG for every button
                                       press it gets; prints "ready" once it is on the screen and
                                       runs until it is ended
  xscreen.py windows TITLE             "ID CLASS" a line, for every mapped window whose title is
                                       exactly TITLE (CLASS: its WM_CLASS class, "-" for none)
  xscreen.py clipboard [SECONDS]       the text on the CLIPBOARD selection; status 1 when there is
                                       none

Only python3-xlib (Debian) and the standard library: the screen is read with GetImage on the
root window, which on Xvfb without a compositing manager is what a person would see.
"""

import select
import struct
import sys
import time
import zlib

from Xlib import X, Xutil, display, error


def parse_colour(text):
    value = int(text, 16)
    return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF


def grab(dpy, x, y, w, h):
    """The area as rows of (r, g, b) bytes: one bytes object of w * h * 3."""
    screen = dpy.screen()
    x = max(0, x)
    y = max(0, y)
    w = min(w, screen.width_in_pixels - x)
    h = min(h, screen.height_in_pixels - y)
    image = screen.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    if len(data) != w * h * 4:
        sys.exit("unexpected image format: depth %d, %d bytes" % (image.depth, len(data)))
    # Xvfb's 24-bit TrueColor visual in 32-bit pixels, least significant byte first: B G R X.
    rgb = bytearray(w * h * 3)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return x, y, w, h, bytes(rgb)


def write_png(path, w, h, rgb):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    stride = w * 3
    raw = b"".join(b"\0" + rgb[row * stride:(row + 1) * stride] for row in range(h))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def area_arguments(args):
    return tuple(int(value) for value in args[:4])


def command_shot(dpy, args):
    screen = dpy.screen()
    area = area_arguments(args[1:]) if len(args) >= 5 else (
        0, 0, screen.width_in_pixels, screen.height_in_pixels)
    _, _, w, h, rgb = grab(dpy, *area)
    write_png(args[0], w, h, rgb)
    return 0


def command_find(dpy, args):
    wanted = bytes(parse_colour(args[0]))
    left, top, w, h, rgb = grab(dpy, *area_arguments(args[1:]))
    found = None
    stride = w * 3
    for row in range(h):
        line = rgb[row * stride:(row + 1) * stride]
        at = line.find(wanted)
        while at >= 0 and at % 3:
            at = line.find(wanted, at + 1)
        if at < 0:
            continue
        last = line.rfind(wanted)
        while last >= 0 and last % 3:
            last = line.rfind(wanted, 0, last + 2)
        first_x, last_x = at // 3, last // 3
        if found is None:
            found = [first_x, row, last_x, row]
        else:
            found = [min(found[0], first_x), found[1], max(found[2], last_x), row]
    if found is None:
        return 1
    print(left + found[0], top + found[1], found[2] - found[0] + 1, found[3] - found[1] + 1)
    return 0


def command_colours(dpy, args):
    _, _, _, _, rgb = grab(dpy, *area_arguments(args))
    counts = {}
    for at in range(0, len(rgb), 3):
        key = rgb[at:at + 3]
        counts[key] = counts.get(key, 0) + 1
    for key, count in sorted(counts.items(), key=lambda item: -item[1]):
        print(key.hex(), count)
    return 0


def command_row(dpy, args):
    y, x1, x2 = (int(value) for value in args[:3])
    _, _, w, _, rgb = grab(dpy, x1, y, x2 - x1 + 1, 1)
    runs = []
    previous = None
    for at in range(0, w * 3, 3):
        colour = rgb[at:at + 3].hex()
        if colour != previous:
            runs.append("%d:%s" % (x1 + at // 3, colour))
            previous = colour
    print(" ".join(runs))
    return 0


def wait_for_event(dpy, deadline):
    """The next event, or None once the deadline (time.monotonic()) has passed."""
    while not dpy.pending_events():
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([dpy.fileno()], [], [], left)
    return dpy.next_event()


def command_underneath(dpy, args):
    red, green, blue = parse_colour(args[0])
    x, y, w, h = area_arguments(args[1:5])
    title, log_path = args[5], args[6]
    screen = dpy.screen()
    pixel = screen.default_colormap.alloc_color(red * 257, green * 257, blue * 257).pixel
    window = screen.root.create_window(
        x, y, w, h, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
        background_pixel=pixel,
        event_mask=X.ButtonPressMask | X.StructureNotifyMask | X.ExposureMask)
    window.set_wm_name(title)
    window.set_wm_class("underneath", "Underneath")
    window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.USSize | Xutil.PMinSize |
                               Xutil.PMaxSize, x=x, y=y, width=w, height=h, min_width=w,
                               min_height=h, max_width=w, max_height=h)
    # No frame from the window manager: flags = decorations, decorations = none.
    motif = dpy.intern_atom("_MOTIF_WM_HINTS")
    window.change_property(motif, motif, 32, [2, 0, 0, 0, 0])
    window.map()
    dpy.flush()
    with open(log_path, "a", encoding="ascii") as log:
        while True:
            event = dpy.next_event()
            if event.type == X.MapNotify:
                print("ready", window.id, flush=True)
            elif event.type == X.ButtonPress:
                log.write("%d %d\n" % (event.root_x, event.root_y))
                log.flush()


def command_windows(dpy, args):
    title = args[0]
    net_wm_name = dpy.intern_atom("_NET_WM_NAME")
    utf8 = dpy.intern_atom("UTF8_STRING")

    def name_of(window):
        name = window.get_full_property(net_wm_name, utf8)
        if name is not None:
            value = name.value
        else:
            value = window.get_wm_name()
        if isinstance(value, bytes):
            value = value.decode("utf-8", "replace")
        return value

    # Windows come and go while the tree is walked: one that is gone is passed over.
    pending = [dpy.screen().root]
    while pending:
        parent = pending.pop()
        try:
            children = parent.query_tree().children
        except error.XError:
            continue
        for child in children:
            pending.append(child)
            try:
                if child.get_attributes().map_state != X.IsViewable or name_of(child) != title:
                    continue
                wm_class = child.get_wm_class()
            except error.XError:
                continue
            print(child.id, wm_class[1] if wm_class else "-")
    return 0


def command_clipboard(dpy, args):
    seconds = float(args[0]) if args else 10.0
    screen = dpy.screen()
    window = screen.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    clipboard = dpy.intern_atom("CLIPBOARD")
    utf8 = dpy.intern_atom("UTF8_STRING")
    target = dpy.intern_atom("SUNVEIL_E2E_CLIPBOARD")
    if dpy.get_selection_owner(clipboard) == X.NONE:
        return 1
    window.convert_selection(clipboard, utf8, target, X.CurrentTime)
    dpy.flush()
    deadline = time.monotonic() + seconds
    while True:
        event = wait_for_event(dpy, deadline)
        if event is None:
            return 1
        if event.type == X.SelectionNotify:
            break
    if event.property == X.NONE:
        return 1
    reply = window.get_full_property(target, X.AnyPropertyType)
    if reply is None:
        return 1
    value = reply.value
    text = value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    sys.stdout.write(text)
    return 0


COMMANDS = {
    "shot": command_shot,
    "find": command_find,
    "colours": command_colours,
    "row": command_row,
    "underneath": command_underneath,
    "windows": command_windows,
    "clipboard": command_clipboard,
}


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        sys.exit(__doc__)
    dpy = display.Display()
    try:
        return COMMANDS[sys.argv[1]](dpy, sys.argv[2:])
    finally:
        dpy.close()


if __name__ == "__main__":
    sys.exit(main())
