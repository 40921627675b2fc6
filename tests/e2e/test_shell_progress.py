""""Shell" keeps the window alive while tolvane-cmd runs: the progress bar shows the lines the
interpreter has reported, the window answers and paints meanwhile, and a close during the run
closes the window once the run is done, asking nothing. A stand-in interpreter beside a copy of
the program reports its first line, then waits for the test before handing over to the real
one."""

import os
import shutil

from uidrive import *


def stand_in_interpreter(opts, root):
    """A copy of the program beside a tolvane-cmd that says "progress 1" and waits (at most 20 s)
    for the flag file before running the real interpreter. Returns (program, flag)."""
    folder = os.path.join(root, 'bin')
    os.makedirs(folder)
    shutil.copy2(opts.program, folder)
    real = os.path.join(os.path.dirname(opts.program), 'tolvane-cmd')
    flag = os.path.join(root, 'go')
    make_files(folder, ['tolvane-cmd'], content=lambda name: (
        '#!/bin/sh\necho "progress 1"\n'
        f'for i in $(seq 400); do [ -e "{flag}" ] && break; sleep 0.05; done\n'
        f'exec "{real}" "$@"\n'))
    os.chmod(os.path.join(folder, 'tolvane-cmd'), 0o755)
    return os.path.join(folder, os.path.basename(opts.program)), flag


def progress_while_running(opts):
    with scratch() as root:
        program, flag = stand_in_interpreter(opts, root)
        folder = make_files(os.path.join(root, 'f'), ['a.txt', 'b.txt', 'c.txt', 'd.txt'])
        with running([program], cwd=folder,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1.txt', 'n2.txt', 'n3.txt', 'n4.txt'])
            click(w.button('Ok'))
            eventually('the bar shows the first line while the run goes on', w.progress,
                       (1.0, 0.0, 4.0))
            check('the window answers meanwhile', w.file_count() == '4')
            screenshot(os.path.join(opts.shots, 'shell-progress-running.png'), w.xid)
            open(flag, 'w').close()
            box, title, texts = w.message()
            check(f'then the run ends: {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            eventually('renamed', lambda: sorted(os.listdir(folder)),
                       ['n1.txt', 'n2.txt', 'n3.txt', 'n4.txt'])
            eventually('the bar goes back to 0', lambda: w.progress()[0], 0.0)
            w.close_cleanly()


def close_while_running(opts):
    with scratch() as root:
        program, flag = stand_in_interpreter(opts, root)
        folder = make_files(os.path.join(root, 'f'), ['a.txt', 'b.txt'])
        with running([program], cwd=folder,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1.txt', 'n2.txt'])
            click(w.button('Ok'))
            eventually('the run goes on', lambda: w.progress()[0], 1.0)
            w.close()
            open(flag, 'w').close()
            check('the window closes once the run is done, asking nothing',
                  w.exit_code(10) == 0)
        check('the run was carried out', sorted(os.listdir(folder)) == ['n1.txt', 'n2.txt'])


main(lambda opts: (progress_while_running(opts), close_while_running(opts)))
