"""Numbering two cameras' photos in the order they were taken: the list's context menu "Order
rows by" > "Date taken" puts the rows in the order of their Exif dates and the counter follows;
Ctrl+Down moves a selected row by hand; F2 edits a new name in place (Enter keeps, Esc drops),
checked for conflicts at once; "&Ok" renames what the list shows; another folder drops the
order."""

import os

from uidrive import *


def selected_rows(w):
    t = w.table().queryTable()
    return [r for r in range(t.nRows) if 'selected' in states(t.getAccessibleAt(r, 0))]


def edit_new_name(w, row, typed, finish):
    click(cell(w.table(), row, 0))
    key('F2')
    key('ctrl+a')
    type_text(typed)
    key(finish)


def order_and_edit(opts):
    with scratch() as root:
        folder = os.path.join(root, 'trip')
        os.makedirs(folder)
        photo(os.path.join(folder, 'DSC_0001.JPG'), '2024:05:06 11:00:00', 'NIKON Z 6')
        photo(os.path.join(folder, 'DSC_0002.JPG'), '2024:05:06 09:00:00', 'NIKON Z 6')
        photo(os.path.join(folder, 'IMG_0001.JPG'), '2024:05:06 10:00:00', 'Canon EOS R5')
        photo(os.path.join(folder, 'IMG_0002.JPG'), '2024:05:06 12:00:00', 'Canon EOS R5')
        with running_in(folder, root, opts) as w:
            w.use_template('Trip_##')
            eventually('numbered in name order', w.old_names,
                       ['DSC_0001.JPG', 'DSC_0002.JPG', 'IMG_0001.JPG', 'IMG_0002.JPG'])
            x, y, width, height = extents(cell(w.table(), 0, 0))
            click_at(x + width // 2, y + height // 2, button=3)
            # Select conflicting rows, (Undo is disabled), Order rows by > Name, Date taken
            key('Down', 'Down', 'Right', 'Down', 'Return')
            eventually('rows in the order taken', w.old_names,
                       ['DSC_0002.JPG', 'IMG_0001.JPG', 'DSC_0001.JPG', 'IMG_0002.JPG'])
            eventually('the counter follows the rows', w.new_names,
                       ['Trip_01.JPG', 'Trip_02.JPG', 'Trip_03.JPG', 'Trip_04.JPG'])
            heading = w.label('Old Name \u25b2')
            check(f'the heading says the order: {heading.description!r}',
                  heading.description.startswith('Rows ordered by date taken'))
            screenshot(os.path.join(opts.shots, 'order_date_taken.png'), w.xid)

            click(cell(w.table(), 0, 0))
            key('ctrl+Down')
            eventually('Ctrl+Down moves the row', w.old_names,
                       ['IMG_0001.JPG', 'DSC_0002.JPG', 'DSC_0001.JPG', 'IMG_0002.JPG'])
            eventually('the moved row stays selected', lambda: selected_rows(w), [1])
            eventually('numbered anew', w.new_names,
                       ['Trip_01.JPG', 'Trip_02.JPG', 'Trip_03.JPG', 'Trip_04.JPG'])

            edit_new_name(w, 1, 'Sunrise.JPG', 'Return')
            eventually('Enter keeps the edit', w.new_names,
                       ['Trip_01.JPG', 'Sunrise.JPG', 'Trip_03.JPG', 'Trip_04.JPG'])
            edit_new_name(w, 2, 'Sunrise.JPG', 'Return')
            same = 'Another row gets the same new name.'
            eventually('the edit is checked at once', lambda: reasons(w),
                       ['', same, same, ''])
            edit_new_name(w, 2, 'Sunset.JPG', 'Return')
            eventually('the conflict goes with the edit', lambda: reasons(w),
                       ['', '', '', ''])
            edit_new_name(w, 3, 'dropped.JPG', 'Escape')
            screenshot(os.path.join(opts.shots, 'edited_names.png'), w.xid)
            eventually('Esc drops the edit', w.new_names,
                       ['Trip_01.JPG', 'Sunrise.JPG', 'Sunset.JPG', 'Trip_04.JPG'])

            box, title, texts = w.message_after(w.button('Ok'))
            w.dismiss(box)
            check(f'renamed: {texts!r}', texts == ['Finished renaming files!'])
            check('each photo has the name the list showed', sorted(os.listdir(folder)) ==
                  ['Sunrise.JPG', 'Sunset.JPG', 'Trip_01.JPG', 'Trip_04.JPG'])
            w.double_click_folder(os.path.basename(root))
            eventually('another folder: no rows', w.old_names, [])
            w.double_click_folder('trip')
            eventually('back in the folder, its rows in name order again', w.old_names,
                       ['Sunrise.JPG', 'Sunset.JPG', 'Trip_01.JPG', 'Trip_04.JPG'])
            check('the heading shows no order', w.label('Old Name').description == '')
            w.close_cleanly()


main(order_and_edit)
