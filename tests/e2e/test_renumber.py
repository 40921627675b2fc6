"""Renumbering files 1..3 to 2..4, where each new name but the last is another row's old name:
by either method nothing is lost or overwritten, and the outcome is reported truthfully: success
only when every file has its new name, else each file that kept its old name is named."""

import os

from uidrive import *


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


def renumbered_by_one(opts, method, success_text):
    """Renumbering 1..3 to 2..4: each new name but the last is another row's old name."""
    with scratch() as root:
        folder = make_files(os.path.join(root, 'n'), ['1.txt', '2.txt', '3.txt'])
        before = folder_contents(folder)
        with running([opts.program], cwd=folder,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            eventually('rows', w.old_names, ['1.txt', '2.txt', '3.txt'])
            w.use_template('#')
            click(w.edit('Start at:'))
            key('ctrl+a')
            type_text('2')
            eventually('new names', w.new_names, ['2.txt', '3.txt', '4.txt'])
            click(w.option(method))
            click(w.button('Ok'))
            # The per-row method reports each failed row in a box of its own, then finishes.
            reports = []
            while True:
                box, title, shown = w.message()
                w.dismiss(box)
                if method == 'Shell' or shown == [success_text]:
                    break
                reports += shown
            texts = shown if method == 'Shell' else reports or [success_text]
            truthful_outcome(folder, before, {'1.txt': '2.txt', '2.txt': '3.txt',
                                              '3.txt': '4.txt'}, texts, success_text)
            w.close()
            check('closed with exit code 0', w.exit_code() == 0)


main(lambda opts: (renumbered_by_one(opts, 'Shell', 'Finished renaming files!'),
                   renumbered_by_one(opts, 'API(slow)', 'Finished Renaming Files')))
