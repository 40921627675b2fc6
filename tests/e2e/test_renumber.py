"""Renumbering 1..3 to 2..4, where each new name but the last is another row's old name: by
either method nothing is lost or overwritten, no stray file is left, and the outcome is reported
truthfully: success only when every file has its new name, else each file that kept its old
name is named."""

import os

from uidrive import *


def renumbered_by_one(opts, method, success_text):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'n'), ['1.txt', '2.txt', '3.txt'])
        before = folder_contents(folder)
        with running_in(folder, root, opts) as w:
            eventually('rows', w.old_names, ['1.txt', '2.txt', '3.txt'])
            w.use_template('#')
            click(w.edit('Start at:'))
            key('ctrl+a')
            type_text('2')
            eventually('new names', w.new_names, ['2.txt', '3.txt', '4.txt'])
            click(w.option(method))
            click(w.button('Ok'))
            texts = messages_until_done(w, method, success_text)
            truthful_outcome(folder, before, {'1.txt': '2.txt', '2.txt': '3.txt',
                                              '3.txt': '4.txt'}, texts, success_text)
            check(f'no stray file: {sorted(os.listdir(folder))}', len(os.listdir(folder)) == 3)
            w.close_cleanly()


main(lambda opts: (renumbered_by_one(opts, 'Shell', 'Finished renaming files!'),
                   renumbered_by_one(opts, 'API(slow)', 'Finished Renaming Files')))
