"""Delete in the list removes every selected row (picked by click, Ctrl+click, Shift+click,
Ctrl+A); the other rows keep their order and new names, the count keeps its value until the
next preview; removed rows are left out of the renaming; with no row left "API(slow)" renames
nothing and still reports."""

import os

from uidrive import *

SWITCH = 'Specify a template to use for renaming files'
FILES = [f'f{i}.txt' for i in range(1, 7)]


def selected(table):
    t = table.queryTable()
    return [r for r in range(t.nRows) if 'selected' in states(t.getAccessibleAt(r, 0))]


def delete_rows(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'six'), FILES)
        with running_in(folder, root, opts) as w:
            eventually('rows', w.old_names, FILES)
            click(w.check_box(SWITCH))
            click(w.edit('Template:'))
            type_text('n_#')
            eventually('new names', w.new_names, [f'n_{i}.txt' for i in range(1, 7)])
            table = w.table()

            # Scattered rows.
            click(cell(table, 1, 0))
            click(cell(table, 3, 1), 'ctrl')
            eventually('click and Ctrl+click select two rows', lambda: selected(table), [1, 3])
            key('Delete')
            eventually('both removed, the others keep their order and new names', w.rows,
                       [['f1.txt', 'n_1.txt'], ['f3.txt', 'n_3.txt'], ['f5.txt', 'n_5.txt'],
                        ['f6.txt', 'n_6.txt']])
            eventually('the count keeps its value', w.file_count, '6')

            # Adjacent rows, with Shift.
            click(cell(table, 1, 0))
            click(cell(table, 2, 0), 'shift')
            eventually('Shift+click selects the range', lambda: selected(table), [1, 2])
            key('shift+Delete')
            eventually('Delete with Shift acts the same', w.rows,
                       [['f1.txt', 'n_1.txt'], ['f6.txt', 'n_6.txt']])

            # Other keys and no selection change nothing.
            click(cell(table, 0, 0))
            key('BackSpace', 'x')
            w.settle()
            check('other keys remove nothing', len(w.rows()) == 2)

            # The next preview numbers by the new positions and shows the new count.
            click(w.option('No Redundant'))
            eventually('renumbered by position', w.rows,
                       [['f1.txt', 'n_1.txt'], ['f6.txt', 'n_2.txt']])
            eventually('the new count', w.file_count, '2')

            # Removed rows are left out of the renaming.
            click(w.option('API(slow)'))
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'texts {texts!r}', texts == ['Finished Renaming Files'])
            w.dismiss(box)
            eventually('only the listed rows renamed', lambda: folder_contents(folder),
                       {'n_1.txt': 'f1.txt', 'f2.txt': 'f2.txt', 'f3.txt': 'f3.txt',
                        'f4.txt': 'f4.txt', 'f5.txt': 'f5.txt', 'n_2.txt': 'f6.txt'})

            # Every row.
            click(cell(table, 0, 0))
            key('ctrl+a')
            eventually('Ctrl+A selects all', lambda: selected(table), [0, 1])
            key('Delete')
            eventually('the list is empty', lambda: table.queryTable().nRows, 0)
            eventually('the count keeps its value', w.file_count, '2')
            key('Delete')
            check('"Ok" keeps its state after the removal', enabled(w.button('Ok')))
            before = folder_contents(folder)
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'an empty list still reports: {texts!r}', texts == ['Finished Renaming Files'])
            eventually('an empty list shows an empty bar', lambda: w.progress()[0], 0.0)
            w.dismiss(box)
            check('nothing renamed', folder_contents(folder) == before)
            w.focus()
            screenshot(os.path.join(opts.shots, 'delete_rows_empty.png'), w.xid)
            w.close_cleanly()


main(delete_rows)
