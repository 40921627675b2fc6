"""After "Ok" the list follows the files: each renamed row shows its file's new name in both
columns; "Undo last renaming" brings the rows back with the files, and "Ok" then renames them
again, and once more has nothing to do; F5 lists the folder anew (a file that appeared meanwhile shows), with the rules."""

import os

from uidrive import *


def follows(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['a.txt', 'b.txt'])
        with running_in(folder, root, opts) as w:
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1.txt', 'n2.txt'])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'renamed: {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            eventually('the rows follow the files', w.rows,
                       [['n1.txt', 'n1.txt'], ['n2.txt', 'n2.txt']])
            screenshot(os.path.join(opts.shots, 'list-follows-after-ok.png'), w.xid)

            click(cell(w.table(), 0, 0))
            key('ctrl+z')
            box, title, texts = w.message()
            w.answer(box, 'Yes')
            box, title, texts = w.message()
            w.dismiss(box)
            eventually('the undo brings the rows back', w.rows,
                       [['a.txt', 'n1.txt'], ['b.txt', 'n2.txt']])
            check('and the files', sorted(os.listdir(folder)) == ['a.txt', 'b.txt'])
            screenshot(os.path.join(opts.shots, 'list-follows-after-undo.png'), w.xid)

            for attempt in ('again', 'with nothing left to do'):
                box, title, texts = w.message_after(w.button('Ok'))
                check(f'Ok {attempt}: {texts!r}', texts == ['Finished renaming files!'])
                w.dismiss(box)
                eventually('the rows follow the files', w.rows,
                           [['n1.txt', 'n1.txt'], ['n2.txt', 'n2.txt']])
            check('renamed once', sorted(os.listdir(folder)) == ['n1.txt', 'n2.txt'])

            make_files(folder, ['c.txt'])
            click(cell(w.table(), 0, 0))
            key('F5')
            eventually('F5 lists the folder anew, with the rules', w.rows,
                       [['c.txt', 'n1.txt'], ['n1.txt', 'n2.txt'], ['n2.txt', 'n3.txt']])
            eventually('the file count shows the rows', w.file_count, '3')
            w.close_cleanly()


main(follows)
