"""A real file manager hands files over. Thunar on a folder of four files, two of them selected:
with Tolvane installed into a prefix as `cmake --install` puts it, their context menu's "Open
With" lists Tolvane, and choosing it opens the window on exactly those two files; so does the
custom action "Rename with Tolvane" that the README tells a Thunar user to add; dragged onto a
running window, they become its rows the same way. Skipped (77) where Thunar is not installed."""

import contextlib
import os
import shutil
import subprocess
import sys

from uidrive import *

FILES = ['b 2.jpg', 'a 1.jpg', 'Zoë Ω.jpg', 'notes.txt']
PICKED = ['a 1.jpg', 'Zoë Ω.jpg']


def installed(program, prefix):
    build = os.path.dirname(os.path.dirname(program))
    subprocess.run(['cmake', '--install', build, '--prefix', prefix], check=True,
                   stdout=subprocess.DEVNULL)
    subprocess.run(['update-desktop-database', os.path.join(prefix, 'share', 'applications')],
                   check=True)


def search(root, role, name=None, into_tables=False):
    """The first accessible of that role (and name) under root, breadth first."""
    queue = [root]
    while queue:
        acc = queue.pop(0)
        if acc is None:
            continue
        if acc.getRoleName() == role and (name is None or acc.name == name):
            return acc
        if into_tables or acc.getRoleName() not in ('table', 'tree table'):
            queue.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
    return None


def application(pid=None, name=None, timeout=15.0):
    desk = A.Registry.getDesktop(0)
    return wait_for(lambda: next(
        a for a in desk if a is not None and a.childCount
        and (pid is None or a.get_process_id() == pid) and (name is None or a.name == name)
        and any('showing' in states(f) for f in a)), timeout)


@contextlib.contextmanager
def thunar_with_two_selected(folder, env):
    """Thunar on the folder in its details view, PICKED selected by real clicks; yields its
    application and the cell of the second file."""
    thunar = subprocess.Popen(['thunar', folder], env=env, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    try:
        app = application(pid=thunar.pid)
        frame = next(f for f in app if 'showing' in states(f))
        pane = wait_for(lambda: search(frame, 'directory pane'))
        if pane.name != 'Details view':  # its rows are cells a test can click
            click(pane)
            key('ctrl+2')
            pane = wait_for(lambda: search(frame, 'directory pane', 'Details view'))
        table = wait_for(lambda: search(pane, 'table'))
        first, second = (wait_for(lambda n=n: search(table, 'table cell', n, True))
                         for n in PICKED)
        click(first)
        click(second, 'ctrl')
        eventually('two files selected', lambda: search(frame, 'status bar').name
                   .startswith('Selection: 2 files'), True)
        yield app, second
    finally:
        thunar.terminate()
        try:
            thunar.wait(5)
        except subprocess.TimeoutExpired:
            thunar.kill()
            thunar.wait()


def shows_the_two_files(w):
    eventually('the window lists exactly the two files', lambda: sorted(w.old_names()),
               sorted(PICKED))
    eventually('the count', w.file_count, '2')
    check('the folder list opens their folder', w.open_folder() == ['my photos'])


# The custom action the README tells a Thunar user to add to ~/.config/Thunar/uca.xml.
CUSTOM_ACTION = """<?xml version="1.0" encoding="UTF-8"?>
<actions>
<action>
  <icon>io.github.tolvane.Tolvane</icon>
  <name>Rename with Tolvane</name>
  <unique-id>tolvane-rename-1</unique-id>
  <command>tolvane %F</command>
  <description>Rename the selected files with Tolvane</description>
  <patterns>*</patterns>
  <directories/><audio-files/><image-files/><other-files/><text-files/><video-files/>
</action>
</actions>
"""


def chosen_in_thunar(opts, menu_path, shot, custom_action=False):
    """Tolvane installed in a prefix, Thunar with two files selected, the entry at menu_path of
    their context menu chosen: the window that opens lists exactly those two."""
    with scratch() as root:
        prefix = os.path.join(root, 'prefix')
        installed(opts.program, prefix)
        folder = make_files(os.path.join(root, 'my photos'), FILES)
        home = os.path.join(root, 'home')
        env = program_environment(home)
        env['PATH'] = os.path.join(prefix, 'bin') + os.pathsep + env['PATH']
        # After the system's folder: an image viewer there stays the default for JPEG files, and
        # Tolvane is one of the programs under "Open With".
        env['XDG_DATA_DIRS'] = '/usr/share:' + os.path.join(prefix, 'share')
        if custom_action:
            make_files(os.path.join(env['XDG_CONFIG_HOME'], 'Thunar'), ['uca.xml'],
                       content=lambda name: CUSTOM_ACTION)
        tolvane_pid = None
        with thunar_with_two_selected(folder, env) as (app, second):
            try:
                x, y, w, h = extents(second)
                click_at(x + w // 2, y + h // 2, button=3)
                for submenu in menu_path[:-1]:
                    menu = wait_for(lambda: next(m for m in (search(win, 'menu', submenu)
                                                             for win in app) if m is not None))
                    click(menu)
                item = wait_for(lambda: next(i for i in (search(win, 'menu item', menu_path[-1])
                                                         for win in app)
                                             if i is not None and 'showing' in states(i)))
                screenshot(os.path.join(opts.shots, shot))
                click(item)

                tolvane = application(name='tolvane')
                tolvane_pid = tolvane.get_process_id()
                xid = wait_for(lambda: subprocess.run(
                    ['xdotool', 'search', '--onlyvisible', '--pid', str(tolvane_pid)],
                    capture_output=True, text=True, timeout=5).stdout.split()[0])
                w = Window(None, tolvane, xid)
                shows_the_two_files(w)
                w.focus()
                screenshot(os.path.join(opts.shots, 'tolvane_from_' + shot), xid)
                w.close()
                wait_for(lambda: not os.path.exists(f'/proc/{tolvane_pid}') or
                         open(f'/proc/{tolvane_pid}/stat').read().split()[2] == 'Z')
                tolvane_pid = None
            finally:
                if tolvane_pid is not None:
                    subprocess.run(['kill', str(tolvane_pid)])


def dragged_onto_the_window(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'my photos'), FILES)
        start = make_files(os.path.join(root, 'start'), ['here.txt'])
        env = program_environment(os.path.join(root, 'home'))
        with running([opts.program], cwd=start, env=env) as w:
            eventually('the start folder is listed', w.old_names, ['here.txt'])
            xdo('windowmove', '--sync', w.xid, 700, 0)  # beside Thunar, which sits at 0,0
            with thunar_with_two_selected(folder, env) as (app, second):
                x, y, width, height = extents(second)
                tx, ty, twidth, theight = extents(w.table())
                (x0, y0), (x1, y1) = (x + width // 2, y + height // 2), (tx + twidth // 2, ty + theight // 2)
                # A drag as a hand makes it: pressed on the selection, moved in steps, let go
                # over the list.
                xdo('mousemove', x0, y0, 'mousedown', 1)
                for step in range(1, 21):
                    xdo('mousemove', '--sync', x0 + (x1 - x0) * step // 20, y0 + (y1 - y0) * step // 20)
                xdo('mouseup', 1)
                shows_the_two_files(w)
                screenshot(os.path.join(opts.shots, 'thunar_dropped.png'))
            w.close_cleanly()


def run(opts):
    if not shutil.which('thunar'):
        print('thunar is not installed: skipped')
        sys.exit(77)
    chosen_in_thunar(opts, ['Open With', 'Tolvane'], 'thunar_open_with.png')
    chosen_in_thunar(opts, ['Rename with Tolvane'], 'thunar_custom_action.png', custom_action=True)
    dragged_onto_the_window(opts)


main(run)
