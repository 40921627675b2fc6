"""A row whose new name another row takes is marked, with the reason as its description, and the
list's context menu selects such rows; after a renaming, Ctrl+Z asks, and on Yes gives every
file its old name back (No leaves them), once."""

import os

from uidrive import *


def selected_rows(w):
    t = w.table().queryTable()
    return [r for r in range(t.nRows) if 'selected' in states(t.getAccessibleAt(r, 0))]


def context_menu_first_entry(w, row):
    x, y, width, height = extents(cell(w.table(), row, 0))
    click_at(x + width // 2, y + height // 2, button=3)
    key('Down', 'Return')


def conflicts(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['a.txt', 'b.txt', 'c.txt'])
        with running_in(folder, root, opts) as w:
            eventually('no row is marked at start', lambda: reasons(w), ['', '', ''])
            w.search_and_replace('b', 'a')
            eventually('new names', w.new_names, ['a.txt', 'a.txt', 'c.txt'])
            eventually('the row that would take a taken name is marked, with why',
                       lambda: reasons(w), ['', 'Another row gets the same new name.', ''])
            click(cell(w.table(), 2, 0))
            eventually('one row selected', lambda: selected_rows(w), [2])
            context_menu_first_entry(w, 2)
            eventually('"Select conflicting rows" selects the marked row',
                       lambda: selected_rows(w), [1])
            w.focus()
            screenshot(os.path.join(opts.shots, 'conflict_marked.png'), w.xid)

            box, title, texts = w.message_after(w.button('Ok'))
            shown = '\n'.join(texts)
            check(f'no success is reported: {shown!r}', 'Finished renaming files!' not in shown)
            check(f'the refused row is named: {shown!r}', 'b.txt' in shown)
            w.dismiss(box)
            check('no file lost or changed', folder_contents(folder) ==
                  {'a.txt': 'a.txt', 'b.txt': 'b.txt', 'c.txt': 'c.txt'})
            w.close_cleanly()


def undo(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['IMG_1.jpg', 'IMG_2.jpg', 'IMG_3.jpg'])
        with running_in(folder, root, opts) as w:
            w.use_template('Photo_#')
            eventually('new names', w.new_names, ['Photo_1.jpg', 'Photo_2.jpg', 'Photo_3.jpg'])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'renamed: {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            renamed = {'Photo_1.jpg': 'IMG_1.jpg', 'Photo_2.jpg': 'IMG_2.jpg',
                       'Photo_3.jpg': 'IMG_3.jpg'}
            check('renamed on disk', folder_contents(folder) == renamed)

            click(cell(w.table(), 0, 0))
            key('ctrl+z')
            box, title, texts = w.message()
            check(f'Ctrl+Z asks first: {title!r} {texts!r}', title == 'Undo last renaming'
                  and any('3' in t and 'old names back' in t for t in texts))
            w.dismiss(box, 'No')
            w.settle()
            check('No undoes nothing', folder_contents(folder) == renamed)

            click(cell(w.table(), 0, 0))
            key('ctrl+z')
            box, title, texts = w.message()
            w.answer(box, 'Yes')
            box, title, texts = w.message()
            check(f'undone: {texts!r}',
                  texts == ['Every file of the last renaming has its old name again.'])
            w.dismiss(box)
            check('every file has its old name again', folder_contents(folder) ==
                  {'IMG_1.jpg': 'IMG_1.jpg', 'IMG_2.jpg': 'IMG_2.jpg', 'IMG_3.jpg': 'IMG_3.jpg'})

            click(cell(w.table(), 0, 0))
            key('ctrl+z')
            w.settle()
            check('a second Ctrl+Z has nothing to undo and asks nothing', w.app.childCount == 1)
            w.close_cleanly()


main(lambda opts: (conflicts(opts), undo(opts)))
