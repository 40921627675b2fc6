"""Two files swapping names (a.txt -> b.txt, b.txt -> a.txt): by either method both files stay,
no stray file is left, and the outcome is reported truthfully."""

import os

from uidrive import *


def swapped(opts, method, success_text):
    with scratch() as root:
        folder = make_files(os.path.join(root, 's'), ['a.txt', 'b.txt'])
        before = folder_contents(folder)
        with running_in(folder, root, opts) as w:
            eventually('rows', w.old_names, ['a.txt', 'b.txt'])
            w.search_and_replace('a', 'X')
            w.search_and_replace('b', 'a')
            w.search_and_replace('X', 'b')
            eventually('new names swapped', w.new_names, ['b.txt', 'a.txt'])
            click(w.option(method))
            click(w.button('Ok'))
            texts = messages_until_done(w, method, success_text)
            truthful_outcome(folder, before, {'a.txt': 'b.txt', 'b.txt': 'a.txt'}, texts,
                             success_text)
            check(f'no stray file: {sorted(os.listdir(folder))}',
                  sorted(os.listdir(folder)) == ['a.txt', 'b.txt'])
            w.close_cleanly()


main(lambda opts: (swapped(opts, 'Shell', 'Finished renaming files!'),
                   swapped(opts, 'API(slow)', 'Finished Renaming Files')))
