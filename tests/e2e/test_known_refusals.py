"""Refusals known before "&Ok" are marked like other conflicts: a file handed over from another
folder than the listed one, and, while "Shell" is chosen, a name that a script line cannot hold
(switching the method marks the rows anew). "&Ok" by "Shell" leaves such a row out and renames
the rest."""

import os

from uidrive import *

SCRIPT_LINE = 'A script line cannot hold this name; the API(slow) method can rename it.'


def script_line_marks(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['plain.txt', 'say "hi".txt'])
        with running_in(folder, root, opts) as w:
            w.use_template('n *')
            eventually('new names', w.new_names, ['n plain.txt', 'n say "hi".txt'])
            eventually('Shell marks the quoted row', lambda: reasons(w), ['', SCRIPT_LINE])
            screenshot(os.path.join(opts.shots, 'known-refusal-script-line.png'), w.xid)
            click(w.option('API(slow)'))
            eventually('API(slow) can rename it: no mark', lambda: reasons(w), ['', ''])
            click(w.option('Shell'))
            eventually('Shell again: marked again', lambda: reasons(w), ['', SCRIPT_LINE])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'the message names the row left out: {texts!r}',
                  texts == [f'1 of 2 files could not be renamed:\nsay "hi".txt -> n say "hi".txt:'
                            f' {SCRIPT_LINE}'])
            w.dismiss(box)
            check('the rest of the batch went ahead', folder_contents(folder) == {
                'n plain.txt': 'plain.txt', 'say "hi".txt': 'say "hi".txt'})
            w.close_cleanly()


def file_of_another_folder(opts):
    with scratch() as root:
        listed = make_files(os.path.join(root, 'listed'), ['a.txt', 'b.txt'])
        other = make_files(os.path.join(root, 'other'), ['c.txt'])
        argv = [opts.program, os.path.join(listed, 'a.txt'), os.path.join(listed, 'b.txt'),
                os.path.join(other, 'c.txt')]
        with running(argv, cwd=root, env=program_environment(os.path.join(root, 'home'))) as w:
            eventually('the files handed over', w.old_names, ['a.txt', 'b.txt', 'c.txt'])
            w.use_template('x#')
            eventually('new names', w.new_names, ['x1.txt', 'x2.txt', 'x3.txt'])
            marked = f'The file is in {other}, not in the listed folder.'
            eventually('the other folder\'s file is marked', lambda: reasons(w),
                       ['', '', marked])
            click(w.option('API(slow)'))
            eventually('by either method', lambda: reasons(w), ['', '', marked])
            w.close_cleanly()


main(lambda opts: (script_line_marks(opts), file_of_another_folder(opts)))
