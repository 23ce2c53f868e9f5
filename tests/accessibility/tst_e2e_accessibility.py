#!/usr/bin/python3
"""The real program as a screen reader meets it, over the AT-SPI bus.

Run inside atspi-session.sh (a display, a session bus, at-spi2-core's bus and registry, a home
folder of its own), with SUNVEIL_BIN_DIR naming the folder that holds the built programs. It puts a
small library in the documents folder, starts the program beside a Settings.ini of its own, and
reads its windows with pyatspi:

- the main window: every control a person operates is named and has the role its kind of control
  has (the tree read is printed, role and name, so what lacks a name shows);
- each window opened from it (About, Add category, Add a message, the editor, More settings with
  each of its pages, and Help), opened through its button's AT-SPI press action, read the same
  way, and closed through its own button's press action (Help, a program of its own, is ended);
- Exit, pressed the same way, ends the program.

Ends with "N passed, M failed"; the exit status is 1 when a check failed.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field

import pyatspi
from gi.repository import Atspi, GLib

# Everything waited for is polled, for this long at most: the machine may be busy.
POLL_SECONDS = 90
# How long one call over the bus may take before it counts as unanswered.
CALL_MILLISECONDS = 20000

MAIN_TITLE = "Sunveil V1.0"

# The Emphasis kind's categories (folder "Subliminal"): messages, and whether ticked. An ampersand,
# which must not be taken for an access key, and letters outside ASCII.
CATEGORIES = {
    "Café": (["Bonjour à tous ✓", "Second line"], True),
    "Salt & Pepper": (["A & B"], False),
    "Work": (["Focus"], True),
}

# Roles of the controls a person operates: each needs a name a screen reader can say.
OPERABLE_ROLES = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text", "entry",
    "password text", "spin button", "page tab", "list", "list box", "list item", "table",
    "tree", "tree table", "slider", "link", "menu item", "check menu item", "radio menu item",
}
# Controls that show no caption of their own: where a label stands on their left, on their line,
# they are named after it, or labelled by it (and not named after their group's title, or what
# they show).
LABELLED_ROLES = {
    "combo box", "spin button", "text", "entry", "password text", "list", "list box", "table",
    "tree", "tree table", "slider",
}
# What only groups or holds other objects; never taken for the control beside a label.
CONTAINER_ROLES = {
    "frame", "window", "dialog", "panel", "filler", "page tab list", "scroll pane", "viewport",
}
CLICKED_ROLES = {"push button", "link"}
WINDOW_ROLES = {"frame", "window"}

# The main window's controls that carry their caption: role (or roles), name and how many show.
MAIN_CAPTIONED = [
    ("push button", "Start", 1),
    ("push button", "Stop", 1),
    ("push button", "Edit", 1),
    ("push button", "Help", 1),
    ("push button", "About", 1),
    ("push button", "Exit", 1),
    ("push button", "More settings…", 1),
    # Under the Category list and under the Messages list.
    ("push button", "Add", 2),
    ("push button", "Delete", 2),
    ("page tab", "Emphasis", 1),
    ("page tab", "Successful", 1),
    ("page tab", "Instructive", 1),
    ("radio button", "Display emphasis messages", 1),
    ("radio button", "Display successful messages", 1),
    ("radio button", "Display instructive message", 1),
    ("check box", 'launch "Sunveil" on startup', 1),
]
# Controls known by the label a person reads on their left, on the same line: the label's text
# and the roles the control may have.
MAIN_BESIDE_LABELS = [
    ("Location Messages:", {"combo box"}),
    ("Font Name:", CLICKED_ROLES),
    ("Font color:", CLICKED_ROLES),
    ("Font size:", {"spin button"}),
    ("Display messages every", {"spin button"}),
    ("Display messages for", {"spin button"}),
]

# Help's topics, pressed to show their pages.
HELP_TOPICS = [({"page tab", "push button", "link"}, topic, 1) for topic in (
    "Main", "System Requirements", "Start working", "Settings", "Uninstalling", "Support")]

STARTED = time.monotonic()


def stamp():
    return f"[{time.monotonic() - STARTED:6.1f}s]"


def say(text=""):
    print(text, flush=True)


@dataclass
class Row:
    """One showing object, as read at one moment."""

    obj: object
    depth: int
    role: str
    name: str
    states: set
    actions: list
    box: tuple  # x, y, width, height on the screen
    labels: list  # the names of the labels it is labelled by
    parent: "Row | None" = None
    children: list = field(default_factory=list)

    @property
    def editable(self):
        return "editable" in self.states

    def operable(self):
        # A scroll bar is said by its orientation, as every toolkit names none.
        if self.role == "scroll bar":
            return False
        return self.role in OPERABLE_ROLES or any(a.lower() != "setfocus" for a in self.actions)

    def describe(self):
        return f"{self.role} {self.name!r}"

    def path(self):
        names = []
        row = self.parent
        while row is not None:
            names.append(row.name or f"({row.role})")
            row = row.parent
        return " > ".join(reversed(names))


def safely(probe):
    """The probe's answer, or None where the object went away or did not answer."""
    try:
        return probe()
    except (GLib.Error, NotImplementedError, RuntimeError, AttributeError, LookupError):
        return None


def wait_for(probe, seconds=POLL_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        answer = safely(probe)
        if answer:
            return answer
        if time.monotonic() > deadline:
            return None
        time.sleep(0.1)


def action_names(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def extents(obj):
    try:
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return (0, 0, 0, 0)
    return (box.x, box.y, box.width, box.height)


def state_names(obj):
    states = obj.getState()
    return {name for state, name in (
        (pyatspi.STATE_ENABLED, "enabled"), (pyatspi.STATE_EDITABLE, "editable"),
        (pyatspi.STATE_CHECKED, "checked"), (pyatspi.STATE_SELECTED, "selected"),
    ) if states.contains(state)}


def labelled_by(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def snapshot(root):
    """The showing objects under the root, the root first, in tree order. A part that does not
    show (a closed drop-down list, a hidden page) is left out with everything under it."""
    rows = []

    def visit(obj, depth, parent):
        if not obj.getState().contains(pyatspi.STATE_SHOWING):
            return
        role = obj.getRoleName()
        row = Row(obj, depth, role, obj.name or "", state_names(obj), action_names(obj),
                  extents(obj), labelled_by(obj) if role in LABELLED_ROLES else [], parent)
        rows.append(row)
        if parent is not None:
            parent.children.append(row)
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                visit(child, depth + 1, row)

    visit(root, 0, None)
    return rows


def print_table(title, rows):
    say(f"{stamp()} {title}: {len(rows)} showing objects (role, name; then what it offers)")
    for row in rows:
        role = "  " * row.depth + row.role
        extra = []
        if row.actions:
            extra.append("actions=" + ",".join(row.actions))
        extra += [f"labelled-by={label!r}" for label in row.labels]
        extra += sorted(row.states & {"checked", "selected", "editable"})
        if "enabled" not in row.states:
            extra.append("disabled")
        if row.operable() and not row.name:
            extra.append("<-- UNNAMED")
        say(f"  {role:<30} {row.name!r:<36} {' '.join(extra)}")


def label_on_left(rows, row):
    """The label nearest on the control's left, on its line; None when there is none."""
    x, y, w, h = row.box
    middle = y + h / 2
    left = [r for r in rows if r.role == "label" and r.name and r is not row
            and r.box[1] - 4 <= middle <= r.box[1] + r.box[3] + 4 and r.box[0] < x]
    return max(left, key=lambda r: r.box[0]) if left else None


def words(text):
    return " ".join(text.replace("&", "").split()).rstrip(":").strip().lower()


def label_beside(rows, row):
    """Where a person finds the control: by the label on its left, on its line, else by the
    nearest label above it."""
    x, y, w, h = row.box
    left = label_on_left(rows, row)
    if left:
        return "beside " + repr(left.name)
    above = [r for r in rows if r.role == "label" and r.name and r.box[1] + r.box[3] <= y + 4
             and r.box[0] < x + w and x < r.box[0] + r.box[2]]
    if above:
        return "under " + repr(max(above, key=lambda r: r.box[1]).name)
    return "at x=%d y=%d" % (x, y)


def control_beside(page, label):
    """The control a person reads the label for: the nearest object on its right, on its line."""
    lx, ly, lw, lh = label.box
    candidates = [r for r in page if r is not label and r.role not in CONTAINER_ROLES
                  and ly - 4 <= r.box[1] + r.box[3] / 2 <= ly + lh + 4
                  and r.box[0] >= lx + lw / 2]
    if not candidates:
        return None
    return min(candidates, key=lambda r: (r.box[0], r.depth))


class Results:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, title, problems):
        if problems:
            self.failed += 1
            say(f"{stamp()} FAIL: {title}")
            for problem in problems:
                say(f"          - {problem}")
        else:
            self.passed += 1
            say(f"{stamp()} PASS: {title}")
        return not problems


@dataclass
class WindowSpec:
    """What a window is checked for: its own role and title, its captioned controls (role or
    roles, name, how many show), the controls beside labels (label, their roles)."""

    where: str
    title: str
    roles: set
    captioned: list = field(default_factory=list)
    beside: list = field(default_factory=list)


def check_window(results, window_shape, pages):
    """Checks one window, read as one list of rows for each of its pages: what lies beside what
    is read page by page, everything else over all of them, each object once."""
    rows = each_once([row for page in pages for row in page])
    top = rows[0]
    problems = []
    if top.role not in window_shape.roles:
        problems.append(f"the window is a {top.role!r}, not one of {sorted(window_shape.roles)}")
    if top.name != window_shape.title:
        problems.append(f"the window is named {top.name!r}, not {window_shape.title!r}")
    results.check(f"{window_shape.where}: the window is a {'/'.join(sorted(window_shape.roles))} "
                  f"titled {window_shape.title!r}", problems)

    problems = []
    for roles, name, count in window_shape.captioned:
        roles = {roles} if isinstance(roles, str) else roles
        same_name = [r for r in rows if r.name.strip() == name]
        right = [r for r in same_name if r.role in roles]
        if len(right) == count:
            continue
        found = f"{len(right)} {'/'.join(sorted(roles))}(s) named {name!r}, not {count}"
        wrong = [r.role for r in same_name if r.role not in roles]
        if wrong:
            found += f"; named so but with another role: {', '.join(wrong)}"
        problems.append(found)
    for label_text, expected in window_shape.beside:
        found = [(page, r) for page in pages for r in page
                 if r.role == "label" and r.name == label_text]
        if not found:
            problems.append(f"no label {label_text!r} shows")
            continue
        control = control_beside(*found[0])
        if control is None:
            problems.append(f"nothing shows beside the label {label_text!r}")
        elif control.role not in expected:
            problems.append(f"beside {label_text!r}: {control.describe()}, not one of "
                            f"{sorted(expected)}" + ("" if control.actions else ", no action"))
    if window_shape.captioned or window_shape.beside:
        results.check(f"{window_shape.where}: the controls have their roles", problems)

    unnamed = [r for r in rows if r.operable() and not r.name]
    problems = [f"{r.describe()} {label_beside(rows, r)} (in {r.path()}), "
                f"actions: {', '.join(r.actions) or 'none'}" for r in unnamed]
    # Qt on Linux names a combo box by the item it shows, whatever name it was given: what it is
    # for reaches a screen reader only as the label it is labelled by (a buddy label).
    problems += [f"{r.describe()} {label_beside(rows, r)} (in {r.path()}) is named only by the "
                 "item it shows: no label relation" for r in rows
                 if r.role == "combo box" and r.name and not r.labels]
    results.check(f"{window_shape.where}: every control a person operates has a name", problems)

    problems = []
    for page in pages:
        for row in page:
            if row.role not in LABELLED_ROLES or not row.name:
                continue
            label = label_on_left(page, row)
            # As a buddy label names it: its name begins with the label's words, or (a combo
            # box's name being its value on Linux) it is labelled by the label.
            if label is None or words(row.name).startswith(words(label.name)) \
                    or label.name in row.labels:
                continue
            problem = (f"{row.describe()} stands beside the label {label.name!r}, labelled by "
                       f"{row.labels or 'none'} (in {row.path()})")
            if problem not in problems:
                problems.append(problem)
    results.check(f"{window_shape.where}: a control beside a label is named after it", problems)


def press(row):
    """Presses through the AT-SPI action named press; gives what went wrong, or None."""
    index = next((i for i, n in enumerate(row.actions) if n.lower() in ("press", "click")), None)
    if index is None:
        return (f"{row.describe()} offers no press action "
                f"(actions: {', '.join(row.actions) or 'none'})")
    started = time.monotonic()
    try:
        row.obj.queryAction().doAction(index)
    except GLib.Error as error:
        return (f"the press of {row.describe()} was not answered "
                f"({time.monotonic() - started:.1f} s): {error.message}")
    return None


def showing_windows(app):
    windows = []
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            windows.append(child)
    return windows


def find_window(app, title):
    return next((w for w in showing_windows(app) if w.name == title), None)


def read_pages(window):
    """The window read on each of its pages, when it has a tab strip, each tab pressed through
    AT-SPI in turn; gives a list of (page name, rows)."""
    rows = snapshot(window)
    # Qt's tab strip is named after the tab it shows (its tabs say nothing of being chosen):
    # that name tells when a pressed tab's page shows. Tabs elsewhere bring no page of controls
    # of their own (Help's topics change only the text shown), and are read as they are.
    strips = [r for r in rows if r.role == "page tab list"
              and r.name in [c.name for c in r.children if c.role == "page tab"]]
    if not strips:
        return [("", rows)]
    pages = []
    for strip in strips:
        for tab in (c for c in strip.children if c.role == "page tab"):
            if safely(lambda: strip.obj.name) != tab.name and press(tab) is None:
                wait_for(lambda: strip.obj.name == tab.name)
            pages.append((tab.name, snapshot(window)))
    return pages


def each_once(rows):
    seen = set()
    unique = []
    for row in rows:
        key = safely(lambda: row.obj.path) or id(row.obj)
        if key not in seen:
            seen.add(key)
            unique.append(row)
    return unique


def open_window(results, app, button, title):
    """Presses the button through AT-SPI and waits for the window it opens; gives the window."""
    say(f"{stamp()} pressing {button.describe()} through its AT-SPI action")
    unanswered = press(button)
    window = wait_for(lambda: find_window(app, title))
    if window is None:
        windows = safely(lambda: showing_windows(app)) or []
        others = [f"{w.getRoleName()} {w.name!r}" for w in windows]
        results.check(f"{button.name!r} pressed through AT-SPI opens {title!r}",
                      [unanswered or f"no window titled {title!r} showed within "
                       f"{POLL_SECONDS} s; showing: {', '.join(others)}"])
        return None
    results.check(f"{button.name!r} pressed through AT-SPI opens {title!r}", [])
    results.check(f"{button.name!r}: the press action answers while the window it opened is "
                  "open (a screen reader waits for that answer)",
                  [unanswered + f"; {title!r} had opened: the click runs it inside the call"]
                  if unanswered else [])
    # Read once its buttons show.
    wait_for(lambda: any(r.role == "push button" for r in snapshot(window)))
    return window


def close_window(results, app, window, caption, title):
    rows = safely(lambda: snapshot(window)) or []
    buttons = [r for r in rows if r.role == "push button" and r.name == caption]
    if not buttons:
        results.check(f"{title!r} closes with {caption!r} pressed through AT-SPI",
                      [f"no push button {caption!r} to press"])
        return False
    say(f"{stamp()} pressing {buttons[0].describe()} of {title!r} through its AT-SPI action")
    unanswered = press(buttons[0])
    gone = wait_for(lambda: find_window(app, title) is None)
    problems = [] if gone else [f"{title!r} still shows after {POLL_SECONDS} s"]
    if unanswered:
        problems.append(unanswered)
    return results.check(f"{title!r} closes with {caption!r} pressed through AT-SPI", problems)


def visit_dialog(results, app, button, window_shape, close_caption, while_open=None):
    """Opens the window through the button, reads and checks it, does what while_open does,
    and closes it through its own button."""
    window = open_window(results, app, button, window_shape.title)
    if window is None:
        return False
    pages = []
    for page, rows in read_pages(window):
        print_table(f"{window_shape.where}" + (f", page {page!r}" if page else ""), rows)
        pages.append(rows)
    check_window(results, window_shape, pages)
    if while_open:
        while_open(window)
    return close_window(results, app, window, close_caption, window_shape.title)


def write_library(documents):
    kind = os.path.join(documents, "Sunveil", "Subliminal")
    for category, (messages, _) in CATEGORIES.items():
        os.makedirs(os.path.join(kind, category))
        with open(os.path.join(kind, category, "text.txt"), "wb") as file:
            file.write("".join(m + "\r\n" for m in messages).encode("utf-8"))
    with open(os.path.join(kind, "Checked.txt"), "wb") as file:
        ticked = [c for c, (_, tick) in CATEGORIES.items() if tick]
        file.write("".join("\r\n" + c for c in ticked).encode("utf-8") + b"\r\n")
    return kind


def check_lists(results, rows):
    title = ("main window: the Category list's items are its categories, with their ticks, and "
             "the Messages list shows the chosen one's messages")
    lists = [r for r in rows if r.role in ("list", "list box")]
    categories = [r for r in lists
                  if {c.name for c in r.children if c.role == "list item"} == set(CATEGORIES)]
    if len(lists) != 2 or len(categories) != 1:
        results.check(title, [f"{len(lists)} lists show, not 2, and the Category list (items "
                              f"{sorted(CATEGORIES)}) is {'found' if categories else 'not found'}: "
                              + "; ".join(f"{r.describe()} with {[c.name for c in r.children]}"
                                          for r in lists)])
        return
    problems = []
    category_list = categories[0]
    # Whether an item can be ticked at all is not read: Qt 6.4's bridge passes no "checkable"
    # state on, not even a QCheckBox's. The tick itself is.
    for item in category_list.children:
        ticked = CATEGORIES[item.name][1]
        if ("checked" in item.states) != ticked:
            problems.append(f"{item.describe()} reads "
                            f"{'ticked' if 'checked' in item.states else 'not ticked'}, "
                            f"Checked.txt has it {'ticked' if ticked else 'not ticked'}")
    chosen = [item.name for item in category_list.children if "selected" in item.states]
    shown = [c.name for c in next(r for r in lists if r is not category_list).children]
    if len(chosen) != 1:
        problems.append(f"{len(chosen)} categories read as selected: {chosen}")
    elif shown != CATEGORIES[chosen[0]][0]:
        problems.append(f"the Messages list reads {shown}; {chosen[0]!r} has "
                        f"{CATEGORIES[chosen[0]][0]}")
    results.check(title, problems)


def check_up_downs(results, rows):
    problems = []
    spins = [r for r in rows if r.role == "spin button"]
    if len(spins) != 3:
        problems.append(f"{len(spins)} spin buttons show, not 3")
    for spin in spins:
        arrows = sorted(c.name for c in spin.children if c.role == "push button")
        if arrows != ["Decrease", "Increase"]:
            problems.append(f"{spin.describe()} {label_beside(rows, spin)} has the push buttons "
                            f"{arrows}, not Increase and Decrease")
    boxes = [r for r in rows if r.editable and r.role in ("text", "entry")]
    if len(boxes) != 3:
        problems.append(f"{len(boxes)} editable text boxes show, not 3")
    results.check("main window: each up-down is a spin button with Increase and Decrease, "
                  "beside its text box", problems)


class Session:
    """The program under test, with the windows it opened."""

    def __init__(self, bin_dir):
        home = os.environ["HOME"]
        self.kind_folder = write_library(os.path.join(home, "Documents"))
        # A copy of its own, with Help and its pages, beside a Settings.ini of its own, as a
        # portable copy keeps it.
        folder = tempfile.mkdtemp(prefix="program.", dir=home)
        for program in ("sunveil", "sunveil-help"):
            shutil.copy2(os.path.join(bin_dir, program), folder)
        shutil.copytree(os.path.join(bin_dir, "Help"), os.path.join(folder, "Help"))
        with open(os.path.join(folder, "Settings.ini"), "wb") as file:
            # A place for the messages chosen, as every settings file soon has: the place box
            # shows it.
            # Messages told to screen readers, each shown for a second, the first soon after
            # Start.
            file.write(b"[Settings]\r\nShowTime=1\r\nInvertal=1\r\nAutoStart=Off\r\n"
                       b"Location=1\r\nAnnounce=On\r\n")
        self.process = subprocess.Popen([os.path.join(folder, "sunveil")], cwd=folder)
        self.help_pid = None
        self.main_window = None

    def close(self):
        if self.help_pid:
            try:
                os.kill(self.help_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()

    def main_rows(self):
        return snapshot(self.main_window)

    def button(self, name, leftmost=True):
        buttons = sorted((r for r in self.main_rows() if r.role == "push button"
                          and r.name == name), key=lambda r: r.box[0])
        if not buttons:
            return None
        return buttons[0] if leftmost else buttons[-1]


def main():
    bin_dir = os.environ.get("SUNVEIL_BIN_DIR")
    if not bin_dir:
        say("SUNVEIL_BIN_DIR must name the folder that holds the programs.")
        return 2
    # The library goes into the home folder: only ever the session's own.
    if os.environ.get("SUNVEIL_ATSPI_HOME") != os.environ.get("HOME"):
        say("Run this through atspi-session.sh, which gives it a home folder of its own.")
        return 2
    pyatspi.setTimeout(CALL_MILLISECONDS, CALL_MILLISECONDS)
    results = Results()
    session = Session(bin_dir)
    try:
        run(results, session)
    finally:
        session.close()
        say(f"{results.passed} passed, {results.failed} failed")
    return 1 if results.failed else 0


def applications():
    desktop = pyatspi.Registry.getDesktop(0)
    apps = (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
    return [app for app in apps if app is not None]


def run(results, session):
    pid = session.process.pid
    app = wait_for(lambda: next((a for a in applications() if a.get_process_id() == pid), None))
    if not results.check("the program shows on the accessibility bus",
                         [] if app else [f"not within {POLL_SECONDS} s (running: "
                                         f"{session.process.poll() is None})"]):
        return
    # Every read asks the program itself: nothing is answered from a cache kept by events.
    app.set_cache_mask(Atspi.Cache.NONE)
    say(f"{stamp()} the program is on the bus as {app.name!r}")

    main_window = wait_for(lambda: find_window(app, MAIN_TITLE))
    if not results.check(f"the main window {MAIN_TITLE!r} shows",
                         [] if main_window else [f"not within {POLL_SECONDS} s"]):
        return
    session.main_window = main_window
    # Read once the lists are filled.
    wait_for(lambda: sum(r.role == "list item" for r in snapshot(main_window)) >= len(CATEGORIES))
    rows = snapshot(main_window)
    print_table(f"main window {MAIN_TITLE!r}", rows)
    check_window(results, WindowSpec("main window", MAIN_TITLE, WINDOW_ROLES, MAIN_CAPTIONED,
                                     MAIN_BESIDE_LABELS), [rows])
    check_up_downs(results, rows)
    check_lists(results, rows)

    def opened_by(name, leftmost=True):
        row = session.button(name, leftmost)
        if row is None:
            results.check(f"a push button {name!r} to press", ["none shows"])
        return row

    if button := opened_by("About"):
        visit_dialog(results, app, button,
                     WindowSpec("About", "About", {"dialog"}, [("push button", "Ok", 1)],
                                [("WebSite:", CLICKED_ROLES), ("Support:", CLICKED_ROLES)]),
                     "Ok")

    # From the Add under the Category list (the left one of the two): a name typed through
    # AT-SPI, then cancelled; nothing is added.
    typed = "Typed then cancelled"

    def type_a_name(window):
        boxes = [r for r in snapshot(window) if r.editable and r.role in ("text", "entry")]
        problems = []
        if len(boxes) != 1:
            problems.append(f"{len(boxes)} editable text boxes show, not 1")
        elif not safely(lambda: boxes[0].obj.queryEditableText().setTextContents(typed)):
            problems.append(f"{boxes[0].describe()} took no text through AT-SPI")
        elif not wait_for(lambda: boxes[0].obj.queryText().getText(0, -1) == typed):
            problems.append(f"{boxes[0].describe()} does not read back what was typed")
        results.check("Add category: its name box takes text through AT-SPI", problems)

    if button := opened_by("Add", leftmost=True):
        if visit_dialog(results, app, button,
                        WindowSpec("Add category", "Add category", {"dialog"},
                                   [("push button", "Add", 1), ("push button", "Cancel", 1)]),
                        "Cancel", type_a_name):
            items = [r.name for r in snapshot(main_window) if r.role == "list item"]
            made = os.path.exists(os.path.join(session.kind_folder, typed))
            results.check("Add category: cancelled, it adds nothing",
                          ([f"the folder {typed!r} was made"] if made else [])
                          + ([f"the lists read {items}"] if typed in items else []))

    # From the Add under the Messages list, for the chosen category.
    if button := opened_by("Add", leftmost=False):
        visit_dialog(results, app, button,
                     WindowSpec("Add a message", "Add a message", {"dialog"},
                                [("push button", "Add", 1), ("push button", "Cancel", 1)]),
                     "Cancel")

    if button := opened_by("Edit"):
        visit_dialog(results, app, button,
                     WindowSpec("the editor", "Sunveil - Edit message", {"dialog"},
                                [("push button", "Save", 1), ("push button", "Cancel", 1)]),
                     "Cancel")

    if button := opened_by("More settings…"):
        visit_dialog(results, app, button,
                     WindowSpec("More settings", "Sunveil - More settings", {"dialog"},
                                [("push button", "Close", 1)]),
                     "Close")

    if button := opened_by("Help"):
        visit_help(results, session, button)

    check_announce(results, session)

    # Exit, pressed through AT-SPI, ends the program.
    problems = []
    if button := opened_by("Exit"):
        say(f"{stamp()} pressing {button.describe()} through its AT-SPI action")
        # The program may end before it answers: only its ending counts.
        press(button)
        try:
            status = session.process.wait(POLL_SECONDS)
            if status != 0:
                problems.append(f"the program ended with status {status}")
        except subprocess.TimeoutExpired:
            problems.append(f"the program still runs after {POLL_SECONDS} s")
        results.check("Exit pressed through AT-SPI ends the program", problems)


def check_announce(results, session):
    """With Announce on, a message shown is an alert named by its text, told as it appears."""
    messages = {m for c, (ms, ticked) in CATEGORIES.items() if ticked for m in ms}
    heard = []

    def listener(event):
        try:
            heard.append((event.type, event.source.getRoleName(), event.source.name))
        except GLib.Error:
            pass

    kinds = ("object:state-changed:showing", "window:create",
             "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(listener, *kinds)
    problems = []
    start = session.button("Start")
    if start is None:
        problems.append("no push button 'Start' shows")
    elif trouble := press(start):
        problems.append(trouble)

    def spoken():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass
        return next((h for h in heard if h[1] == "alert" and h[2] in messages), None)

    if not problems and not wait_for(spoken):
        problems.append(f"no event of an alert named by a message within {POLL_SECONDS} s "
                        f"(last heard: {heard[-6:]})")
    pyatspi.Registry.deregisterEventListener(listener, *kinds)
    results.check("Announce on: a message shown raises an event carrying its text", problems)
    if stop := session.button("Stop"):
        press(stop)


def visit_help(results, session, button):
    """Help is a program of its own: it shows on the bus as an application of its own, and is
    ended by its process id once read."""
    say(f"{stamp()} pressing {button.describe()} through its AT-SPI action")
    unanswered = press(button)
    ours = session.process.pid

    def help_window():
        for app in applications():
            if app.get_process_id() != ours:
                window = find_window(app, "Help")
                if window is not None:
                    return app, window
        return None

    found = wait_for(help_window)
    results.check("'Help' pressed through AT-SPI starts Help, its window on the bus",
                  [] if found else [unanswered or f"no window 'Help' within {POLL_SECONDS} s"])
    results.check("'Help': the press action answers", [unanswered] if unanswered else [])
    if not found:
        return
    app, window = found
    app.set_cache_mask(Atspi.Cache.NONE)
    session.help_pid = app.get_process_id()
    wait_for(lambda: len(snapshot(window)) > 1)
    pages = []
    for page, rows in read_pages(window):
        print_table("Help" + (f", page {page!r}" if page else ""), rows)
        pages.append(rows)
    check_window(results, WindowSpec("Help", "Help", WINDOW_ROLES, HELP_TOPICS), pages)
    os.kill(session.help_pid, signal.SIGTERM)
    wait_for(lambda: all(a.get_process_id() != session.help_pid for a in applications()))
    session.help_pid = None


if __name__ == "__main__":
    sys.exit(main())
