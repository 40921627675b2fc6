"""New names edited into another folder ("../a.txt"), empty, or "..": by either method every
such row is refused and reported by name, and no file moves or vanishes."""

import os

from uidrive import *


def names_that_leave_the_folder(opts, method):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'inner'), ['a.txt', 'b.txt', 'c.txt'])
        with running_in(folder, root, opts) as w:
            eventually('rows', w.old_names, ['a.txt', 'b.txt', 'c.txt'])
            w.search_and_replace('a', '../a')
            w.search_and_replace('b.txt', '')
            w.search_and_replace('c.txt', '..')
            eventually('edited new names', w.new_names, ['../a.txt', '', '..'])
            click(w.option(method))
            click(w.button('Ok'))
            reports = []  # the per-row method: a box per refused row, then its completion
            while not reports or (method != 'Shell' and reports[-1] != 'Finished Renaming Files'):
                box, title, texts = w.message()
                w.dismiss(box)
                reports.append('\n'.join(texts))
            shown = '\n'.join(reports)
            check(f'no success reported for the script: {shown!r}',
                  method != 'Shell' or 'Finished renaming files!' not in shown)
            for old in ['a.txt', 'b.txt', 'c.txt']:
                check(f'{old} is reported: {shown!r}', old in shown)
            check('no file moved or vanished', folder_contents(folder) ==
                  {'a.txt': 'a.txt', 'b.txt': 'b.txt', 'c.txt': 'c.txt'})
            check(f'nothing arrived in the parent folder: {os.listdir(root)}',
                  set(os.listdir(root)) <= {'home', 'inner'})
            w.close_cleanly()


main(lambda opts: (names_that_leave_the_folder(opts, 'Shell'),
                   names_that_leave_the_folder(opts, 'API(slow)')))
