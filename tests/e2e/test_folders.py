"""The folder list: it shows the open folder's ancestors, the folder and its subfolders (no
hidden ones); a double click or Enter opens a folder and lists its files; opening the folder it
already shows refills nothing."""

import os

from uidrive import *


def folders(opts):
    with scratch() as root:
        top = make_files(os.path.join(root, 'top'), ['t1.txt'])
        start = make_files(os.path.join(top, 'start'), ['s1.txt', 's2.doc'])
        make_files(os.path.join(start, 'zeta'), ['z.txt'])
        make_files(os.path.join(start, 'Alpha'), ['a.txt'])
        make_files(os.path.join(start, '.hidden'), ['h.txt'])
        with running([opts.program], cwd=start) as w:
            eventually('ancestors, the folder, its subfolders in name order',
                       lambda: w.folder_names()[-4:], ['top', 'start', 'Alpha', 'zeta'])
            eventually('the open folder is selected', w.open_folder, ['start'])
            eventually('rows', w.old_names, ['s1.txt', 's2.doc'])

            # An edit of the new names shows whether a refill ran.
            w.search_and_replace('s', 'S')
            eventually('replaced', w.new_names, ['S1.txt', 'S2.doc'])
            w.double_click_folder('start')
            w.settle()
            check('opening the folder already open refills nothing',
                  w.new_names() == ['S1.txt', 'S2.doc'])

            w.double_click_folder('Alpha')
            eventually('a double click opens a subfolder', w.old_names, ['a.txt'])
            eventually('and the list shows it open', w.open_folder, ['Alpha'])
            eventually('its count', w.file_count, '1')

            w.double_click_folder('top')
            eventually('a double click on an ancestor opens it', w.old_names, ['t1.txt'])
            eventually('top with its subfolder', lambda: w.folder_names()[-2:], ['top', 'start'])

            # The keyboard: Down to the subfolder, Enter opens it.
            click(next(e for e in w.folder_entries() if e.name == 'top'))
            key('Down', 'Return')
            eventually('Enter opens the folder picked with the arrow key', w.old_names,
                       ['s1.txt', 's2.doc'])
            eventually('the preview is fresh there', w.new_names, ['s1.txt', 's2.doc'])
            w.close_cleanly()


def start_folder_removed(opts):
    """Started in a folder that was removed under it (a shell still standing in it), the window
    opens the home folder instead."""
    with scratch() as root:
        gone = os.path.join(root, 'gone')
        os.makedirs(gone)
        home = make_files(os.path.join(root, 'home'), ['in_home.txt'])
        argv = ['/bin/sh', '-c', 'cd "$1" && rmdir "$1" && exec "$2"', 'sh', gone, opts.program]
        with running(argv, env=program_environment(home)) as w:
            eventually('the home folder is listed', w.old_names, ['in_home.txt'])
            eventually('and open in the folder list', w.open_folder, ['home'])
            w.close_cleanly()


main(lambda opts: (folders(opts), start_folder_removed(opts)))
