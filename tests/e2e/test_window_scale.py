"""The window at the desktop's font size and on a scaled screen: 650x476 at the default font,
grown in proportion under a 14-point desktop font (set through qt6ct, as a user would) and a
larger font DPI, and kept inside a 1280x1024 screen scaled twice; every control always shows
inside the window and inside its frame."""

import os
import shutil

from uidrive import *

FRAMES = ['Filter', 'Search and Replace', 'Template', 'Filename Case', 'Spaces', 'Method ']


def x_geometry(xid):
    """The window's size in the screen's own pixels."""
    out = subprocess.run(['xwininfo', '-id', str(xid)], capture_output=True, text=True,
                         check=True, timeout=10).stdout
    field = lambda name: int(next(l.split(':')[1] for l in out.splitlines()
                                  if l.strip().startswith(name)))
    return field('Width'), field('Height')


def inside(outer, inner):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


def every_control_shows(w):
    """Each control lies within the window, and each frame's controls within that frame."""
    window = extents(w.frame)
    for acc in walk(w.frame):
        if acc is w.frame or 'showing' not in states(acc):
            continue
        check(f'{acc.getRoleName()} {acc.name!r} inside the window {window}: {extents(acc)}',
              inside(window, extents(acc)))
    for title in FRAMES:
        frame = find(w.frame, A.ROLE_PANEL, title)
        for i in range(frame.childCount):
            child = frame.getChildAtIndex(i)
            check(f'{child.name!r} inside its frame {title!r}',
                  inside(extents(frame), extents(child)))


def qt6ct_home(home, points):
    config = os.path.join(home, '.config', 'qt6ct')
    os.makedirs(config, exist_ok=True)
    with open(os.path.join(config, 'qt6ct.conf'), 'w') as f:
        f.write('[Appearance]\nstyle=Fusion\n[Fonts]\n'
                f'general="DejaVu Sans,{points},-1,5,50,0,0,0,0,0"\n')


def shown(opts, name, env_changes, expect):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'photos'),
                            ['IMG_0001 taken on the long walk round the lake.jpg', 'b.txt'])
        home = os.path.join(root, 'home')
        env = program_environment(home)
        if env_changes.pop('qt6ct_points', None):
            qt6ct_home(home, 14)
            env['QT_QPA_PLATFORMTHEME'] = 'qt6ct'
        env.update(env_changes)
        with running([opts.program], cwd=folder, env=env) as w:
            eventually('the folder is listed', lambda: len(w.old_names()), 2)
            size = x_geometry(w.xid)
            check(f'{name}: window {size}, expected {expect}', expect(size))
            every_control_shows(w)
            w.focus()
            screenshot(os.path.join(opts.shots, f'window_{name}.png'), w.xid)
            w.close_cleanly()


def run(opts):
    shown(opts, 'default', {}, lambda size: size == (650, 476))
    shown(opts, 'font_dpi_144', {'QT_FONT_DPI': '144'}, lambda size: size == (975, 714))
    shown(opts, 'scale_2', {'QT_SCALE_FACTOR': '2'},
          lambda size: size[0] <= 1280 and size[1] <= 1024 and size[0] > 1200)
    if not shutil.which('qt6ct'):
        print('qt6ct is not installed: the desktop font case is skipped')
        sys.exit(77)
    shown(opts, 'qt6ct_14pt', {'qt6ct_points': True}, lambda size: size == (1011, 740))


main(run)
