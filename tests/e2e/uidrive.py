"""Drives the real tolvane window from outside: AT-SPI finds the controls by their accessible
names and reads what they show, xdotool sends real key presses and clicks.

Run by /usr/bin/python3 inside run-gui.sh (the pyenv python first on PATH has no pyatspi)."""

import argparse
import contextlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi as A

# ---------------------------------------------------------------------------------------------
# Waiting: the program handles an input event some time after xdotool has sent it, so every
# check polls until it holds or a timeout runs out; nothing sleeps for a fixed time.


def wait_for(fn, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            value = fn()
            if value:
                return value
        except Exception:  # not there yet, or the tree changed under us
            pass
        time.sleep(0.05)
    raise TimeoutError(getattr(fn, '__name__', repr(fn)))


def eventually(what, fn, expected, timeout=5.0):
    """Polls fn until it returns `expected`; fails with the last value seen."""
    seen = ['<never read>']
    end = time.monotonic() + timeout
    while True:
        try:
            seen[0] = fn()
            if seen[0] == expected:
                return
        except Exception as error:  # the tree changed under us; try again
            seen[0] = f'<{type(error).__name__}: {error}>'
        if time.monotonic() >= end:
            raise AssertionError(f'{what}:\n  expected {expected!r}\n  seen     {seen[0]!r}')
        time.sleep(0.05)


def check(what, condition):
    if not condition:
        raise AssertionError(what)


# ---------------------------------------------------------------------------------------------
# The accessibility tree.

SKIP = {A.ROLE_TABLE, A.ROLE_TREE_TABLE, A.ROLE_LIST, A.ROLE_TREE}  # every cell is a child


def walk(root):
    """Breadth first, never into tables and lists (they hold a child per cell)."""
    queue = [root]
    while queue:
        acc = queue.pop(0)
        if acc is not None:
            yield acc
            if acc is root or acc.getRole() not in SKIP:
                queue.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))


def find(root, role, name=None, timeout=5.0):
    return wait_for(lambda: next(a for a in walk(root) if a is not root and a.getRole() == role
                                 and (name is None or a.name == name)), timeout)


def labelled(root, label, timeout=5.0):
    """The widget a QLabel buddy points at."""
    lbl = find(root, A.ROLE_LABEL, label, timeout)
    return next(r for r in lbl.getRelationSet()
                if r.getRelationType() == A.RELATION_LABEL_FOR).getTarget(0)


def states(acc):
    return {A.stateToString(s) for s in acc.getState().getStates()}


def enabled(acc):
    return 'enabled' in states(acc)


def checked(acc):
    return 'checked' in states(acc)


def text(acc):
    return acc.queryText().getText(0, -1) if 'Text' in A.listInterfaces(acc) else acc.name


def value(acc):
    return acc.queryValue().currentValue


def cell(table, row, column):
    return table.queryTable().getAccessibleAt(row, column)


def rows(table):
    t = table.queryTable()
    return [[t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def column(table, c):
    t = table.queryTable()
    return [t.getAccessibleAt(r, c).name for r in range(t.nRows)]


def press(acc):
    acc.queryAction().doAction(0)  # returns at once, even when a modal box opens


def dialog(app, timeout=5.0):
    """The message box that is up: (accessible, title, its label texts)."""
    d = wait_for(lambda: next(k for k in app if k.getRole() in (A.ROLE_ALERT, A.ROLE_DIALOG)),
                 timeout)
    return d, d.name, [l.name for l in walk(d) if l.getRole() == A.ROLE_LABEL and l.name]


def extents(acc):
    e = acc.queryComponent().getExtents(A.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


# ---------------------------------------------------------------------------------------------
# Real input through xdotool.


def xdo(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True, timeout=10)


def key(*keys):
    xdo('key', '--delay', 30, *keys)


def focus(xid):
    xdo('windowfocus', '--sync', xid)


def click_at(x, y, modifier=None, button=1, repeat=1):
    move = ['mousemove', x, y, 'click', '--repeat', repeat, button]
    xdo(*(['keydown', modifier, *move, 'keyup', modifier] if modifier else move))


def click(acc, modifier=None):
    """A real click in the widget's middle."""
    x, y, w, h = extents(acc)
    click_at(x + w // 2, y + h // 2, modifier)


def type_text(s):
    if not s.isascii():
        add_keys(s)
    xdo('type', '--delay', 20, '--', s)


def add_keys(chars):
    """Puts characters the keyboard map lacks on spare keys (lower plain, upper shifted), so
    xdotool types them with one press each instead of remapping a key per character."""
    from Xlib import display
    sym = lambda c: ord(c) if ord(c) <= 0xff else 0x01000000 + ord(c)
    d = display.Display()
    first = d.display.info.min_keycode
    km = d.get_keyboard_mapping(first, d.display.info.max_keycode - first + 1)
    have = {k for row in km for k in row}
    spare = [first + i for i, row in enumerate(km)
             if all(not k or 0x1008ff00 <= k <= 0x1008ffff for k in row)]
    pairs = sorted({(c.lower(), c.upper()) if len(c.lower()) == len(c.upper()) == 1 else (c, c)
                    for c in chars if not c.isascii() and sym(c) not in have})
    for code, (lo, up) in zip(spare, pairs):
        d.change_keyboard_mapping(code, [(sym(lo), sym(up))])
    d.sync()
    d.close()


def close_window(xid):
    """What the title bar's close button does: WM_DELETE_WINDOW."""
    from Xlib import X, display, protocol
    d = display.Display()
    w = d.create_resource_object('window', int(xid))
    proto, delete = d.intern_atom('WM_PROTOCOLS'), d.intern_atom('WM_DELETE_WINDOW')
    w.send_event(protocol.event.ClientMessage(window=w, client_type=proto,
                                              data=(32, [delete, X.CurrentTime, 0, 0, 0])))
    d.sync()  # sync, not flush: after flush + close the event was sometimes lost
    d.close()


def window_properties(xid):
    """What the window tells a window manager: title, icon sizes, size hints, and the Motif
    hints (functions, decorations) that say which title-bar buttons it wants."""
    from Xlib import Xatom, display
    d = display.Display()
    try:
        w = d.create_resource_object('window', int(xid))
        icon = w.get_full_property(d.intern_atom('_NET_WM_ICON'), Xatom.CARDINAL)
        data, sizes, i = (icon.value if icon else []), [], 0
        while i + 1 < len(data):
            sizes.append((data[i], data[i + 1]))
            i += 2 + data[i] * data[i + 1]
        hints = w.get_wm_normal_hints()
        motif = w.get_full_property(d.intern_atom('_MOTIF_WM_HINTS'), 0)
        flags, functions, decorations = (list(motif.value[:3]) if motif else [0, 0, 0])
        return {'title': w.get_wm_name(), 'icons': sizes,
                'min': (hints.min_width, hints.min_height),
                'max': (hints.max_width, hints.max_height),
                'functions': functions if flags & 1 else None,
                'decorations': decorations if flags & 2 else None}
    finally:
        d.close()


def screenshot(path, xid='root'):
    """'root' also shows message boxes, which are windows of their own."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(['import', '-window', str(xid), path], check=True, timeout=20)


# ---------------------------------------------------------------------------------------------
# The program.


def options():
    parser = argparse.ArgumentParser()
    parser.add_argument('--program', required=True)
    parser.add_argument('--shots', default=os.path.join(os.getcwd(), 'shots'))
    return parser.parse_args()


@contextlib.contextmanager
def scratch(prefix='tolvane-e2e-'):
    """A temp folder that goes with everything in it."""
    folder = tempfile.mkdtemp(prefix=prefix)
    try:
        yield folder
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def make_files(folder, names, content=None):
    """Creates each file; its content is `content(name)` or, by default, the name itself, so a
    renamed file shows where it came from."""
    os.makedirs(folder, exist_ok=True)
    for name in names:
        with open(os.path.join(folder, name), 'w', encoding='utf-8') as f:
            f.write(content(name) if content else name)
    return folder


def photo(path, taken=None, model=None, size='32x24'):
    """A JPEG made by ImageMagick, with the Exif date taken and camera model written by the
    exiv2 tool (a date as "YYYY:MM:DD HH:MM:SS"; None writes no tag)."""
    subprocess.run(['convert', '-size', size, 'xc:teal', path], check=True)
    commands = []
    if taken:
        commands += ['-M', f'set Exif.Photo.DateTimeOriginal {taken}']
    if model:
        commands += ['-M', f'set Exif.Image.Model {model}']
    if commands:
        subprocess.run(['exiv2', *commands, path], check=True)


def reasons(w):
    """Each row's reason it cannot be renamed: its new name's accessible description."""
    t = w.table().queryTable()
    return [t.getAccessibleAt(r, 1).description for r in range(t.nRows)]

def folder_contents(folder):
    """{name: text} of the regular files in the folder."""
    result = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, encoding='utf-8', errors='replace') as f:
                result[name] = f.read()
    return result


def stand_in_editor(root):
    """A folder holding an xdg-open that appends each argument, one a line, to a record file;
    put first on PATH (program_environment's extra_path), it stands in for the desktop's
    editor. Returns (the folder, the record file's path)."""
    bin_folder = os.path.join(root, 'bin')
    record = os.path.join(root, 'opened.txt')
    make_files(bin_folder, ['xdg-open'], content=lambda name:
               f'#!/bin/sh\nfor a in "$@"; do printf "%s\\n" "$a" >>"{record}"; done\n')
    os.chmod(os.path.join(bin_folder, 'xdg-open'), 0o755)
    return bin_folder, record


def program_environment(home, extra_path=None):
    """A private home and data folder, so the per-user script folder lands in the test's temp
    folder; `extra_path` goes first on PATH (for stand-in programs)."""
    env = dict(os.environ)
    env['HOME'] = home
    env['XDG_DATA_HOME'] = os.path.join(home, '.local', 'share')
    env['XDG_CONFIG_HOME'] = os.path.join(home, '.config')
    env['XDG_CACHE_HOME'] = os.path.join(home, '.cache')
    if extra_path:
        env['PATH'] = extra_path + os.pathsep + env.get('PATH', '')
    return env


class Window:
    """The running program: its process, its AT-SPI application, its main frame and X window,
    and the controls by their accessible names."""

    def __init__(self, proc, app, xid):
        self.proc, self.app, self.xid = proc, app, xid
        self.frame = app.getChildAtIndex(0)

    def button(self, name):
        return find(self.frame, A.ROLE_PUSH_BUTTON, name)

    def option(self, name):
        return find(self.frame, A.ROLE_RADIO_BUTTON, name)

    def check_box(self, name):
        return find(self.frame, A.ROLE_CHECK_BOX, name)

    def edit(self, label):
        return labelled(self.frame, label)

    def label(self, name):
        return find(self.frame, A.ROLE_LABEL, name)

    def drive_list(self):
        """Drive1, named "Drive"; its description is the drive it shows."""
        return find(self.frame, A.ROLE_COMBO_BOX, 'Drive')

    def folder_entries(self):
        """The entries of the folder list, from the root down."""
        folders = find(self.frame, A.ROLE_LIST, 'Folder')
        return [folders.getChildAtIndex(i) for i in range(folders.childCount)]

    def folder_names(self):
        return [e.name for e in self.folder_entries()]

    def open_folder(self):
        """The folder list's selected entries: the open folder."""
        return [e.name for e in self.folder_entries() if 'selected' in states(e)]

    def double_click_folder(self, name):
        entry = wait_for(lambda: next(e for e in self.folder_entries() if e.name == name))
        x, y, width, height = extents(entry)
        click_at(x + width // 2, y + height // 2, repeat=2)

    def use_template(self, template):
        """Switches the template on and types it into an empty "Template:"."""
        switch = self.check_box('Specify a template to use for renaming files')
        if not checked(switch):
            click(switch)
            wait_for(lambda: checked(switch))
        click(self.edit('Template:'))
        key('ctrl+a', 'BackSpace')
        type_text(template)
        eventually('the template as typed', lambda: text(self.edit('Template:')), template)

    def search_and_replace(self, search, replacement):
        """Types both texts into emptied fields and clicks "Update"; returns the title, the
        texts and the progress bar of the message that follows, once it is dismissed."""
        for label, typed in (('Search String', search), ('Replace String', replacement)):
            field = self.edit(label)
            click(field)
            key('ctrl+a', 'BackSpace')
            if typed:
                type_text(typed)
            eventually(f'"{label}" as typed', lambda: text(field), typed)
        click(self.button('Update'))
        box, title, texts = self.message()
        progress = self.progress()
        self.dismiss(box)
        return title, texts, progress

    def settle(self):
        """Returns once the program has handled every input sent before: the X server delivers
        events in order, so a key typed now into "Search String" (which nothing reads until
        "Update") shows up only after them."""
        field = self.edit('Search String')
        before = text(field)
        click(field)
        key('End')
        type_text('~')
        eventually('the settle key arrived', lambda: text(field), before + '~')
        key('BackSpace')
        eventually('the settle key removed', lambda: text(field), before)

    def table(self):
        return find(self.frame, A.ROLE_TABLE, 'Rename list')

    def rows(self):
        return rows(self.table())

    def old_names(self):
        return column(self.table(), 0)

    def new_names(self):
        return column(self.table(), 1)

    def file_count(self):
        """The text of the label just right of "File Count:" on the same line."""
        caption = self.label('File Count:')
        cx, cy, cw, ch = extents(caption)
        best = None
        for acc in walk(self.frame):
            if acc.getRole() != A.ROLE_LABEL or acc.name == 'File Count:':
                continue
            x, y, w, h = extents(acc)
            if w > 0 and x >= cx + cw - 2 and abs(y - cy) <= 4 and 'showing' in states(acc):
                if best is None or x < best[0]:
                    best = (x, acc.name)
        return best[1] if best else None

    def combo_entries(self, combo):
        lst = next(combo.getChildAtIndex(i) for i in range(combo.childCount)
                   if combo.getChildAtIndex(i).getRole() == A.ROLE_LIST)
        return [lst.getChildAtIndex(i).name for i in range(lst.childCount)]

    def pick(self, combo, entry, editable=False):
        """Opens the combo's drop-down with a click and clicks the entry, as a person would."""
        x, y, w, h = extents(combo)
        # An editable combo opens from its arrow only; a plain one from anywhere on it.
        click_at(x + w - 6 if editable else x + w // 2, y + h // 2)
        lst = wait_for(lambda: next(combo.getChildAtIndex(i) for i in range(combo.childCount)
                                    if combo.getChildAtIndex(i).getRole() == A.ROLE_LIST))
        # The drop-down list shows while it is open; its items always say "showing".
        wait_for(lambda: 'showing' in states(lst))
        item = wait_for(lambda: next(lst.getChildAtIndex(i) for i in range(lst.childCount)
                                     if lst.getChildAtIndex(i).name == entry))
        ix, iy, iw, ih = extents(item)
        click_at(ix + iw // 2, iy + ih // 2)
        wait_for(lambda: 'showing' not in states(lst))

    def message(self, timeout=10.0):
        """The message box that is up: (box, title, texts)."""
        return dialog(self.app, timeout)

    def message_after(self, acc):
        """Clicks the control and returns the message box it brings up: (box, title, texts)."""
        click(acc)
        return self.message()

    def answer(self, box, button):
        """Presses the box's button and waits until the box is gone."""
        press(find(box, A.ROLE_PUSH_BUTTON, button))
        wait_for(lambda: all(k != box for k in self.app))  # another box may follow at once

    def dismiss(self, box, button='OK'):
        """Answers the box and gives the focus back to the window, as a person's click into it
        would."""
        self.answer(box, button)
        self.focus()

    def progress(self):
        bar = find(self.frame, A.ROLE_PROGRESS_BAR, 'Progress')
        v = bar.queryValue()
        return v.currentValue, v.minimumValue, v.maximumValue

    def focus(self):
        focus(self.xid)

    def close(self):
        close_window(self.xid)

    def close_cleanly(self):
        """Closes the window and checks that the program ends with exit code 0."""
        self.close()
        check('closed with exit code 0', self.exit_code() == 0)

    def exit_code(self, timeout=5.0):
        return self.proc.wait(timeout)


@contextlib.contextmanager
def running(argv, cwd=None, env=None, timeout=10.0):
    """Starts the program and yields its Window once it shows; ends it afterwards if the test
    did not. Without `env` it gets a throw-away home, so no test writes to the real one."""
    home = None
    if env is None:
        home = tempfile.mkdtemp(prefix='tolvane-e2e-home-')
        env = program_environment(home)
    proc = None
    try:
        proc = subprocess.Popen(argv, cwd=cwd, env=env)
        desk = A.Registry.getDesktop(0)
        app = wait_for(lambda: next(a for a in desk if a is not None
                                    and a.get_process_id() == proc.pid and a.childCount
                                    and 'showing' in states(a.getChildAtIndex(0))), timeout)
        xid = wait_for(lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--pid', str(proc.pid)],
            capture_output=True, text=True, timeout=5).stdout.split()[0], timeout)
        yield Window(proc, app, xid)
    finally:
        if proc is not None and proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        if home:
            shutil.rmtree(home, ignore_errors=True)


def running_in(folder, root, opts):
    """The program started in `folder`, its home in root/home."""
    return running([opts.program], cwd=folder, env=program_environment(os.path.join(root, 'home')))


# ---------------------------------------------------------------------------------------------
# Judging a renaming.


def truthful_outcome(folder, before, planned, texts, success_text):
    """Whatever the method managed, nothing is lost and the message tells the truth: success
    only when every row has its new name; else each failed row's file keeps its old name."""
    after = folder_contents(folder)
    check(f'no content lost or doubled: {after}', sorted(after.values()) == sorted(before.values()))
    renamed = {old for old, new in planned.items() if after.get(new) == before[old]}
    if texts == [success_text]:
        check(f'success reported, so every row is renamed: {after}', renamed == set(planned))
    else:
        shown = '\n'.join(texts)
        for old in set(planned) - renamed:
            check(f'{old} not renamed, so it keeps its name and is named: {shown!r}',
                  after.get(old) == before[old] and old in shown)


def messages_until_done(w, method, success_text):
    """The texts to judge: the script method's one message, or the per-row method's row
    reports (each in a box of its own) before its completion message."""
    reports = []
    while True:
        box, title, shown = w.message()
        w.dismiss(box)
        if method == 'Shell':
            return shown
        if shown == [success_text]:
            return reports or [success_text]
        reports += shown


def main(test):
    """Runs test(opts); prints the outcome; exit code 0 only when it passed."""
    opts = options()
    started = time.monotonic()
    try:
        test(opts)
    except Exception:
        import traceback
        traceback.print_exc()
        print(f'FAILED after {time.monotonic() - started:.1f} s')
        sys.exit(1)
    print(f'passed in {time.monotonic() - started:.1f} s')
