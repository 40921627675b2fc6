"""What a screen reader finds: every control of the window has a name it can speak, the rename
list's columns are "Old Name" and "New Name", the drive list is "Drive" and the case choice
"Filename Case" with their choice as their value, and the folder list tells each folder's
level."""

import os

from uidrive import *

# Parts of a control that Qt shows to assistive tools on their own: a combo box's drop-down
# list and an editable combo box's text field are named through the combo box.
INNER = {A.ROLE_LIST, A.ROLE_TEXT}


def unnamed(w):
    found = []
    for acc in walk(w.frame):
        role = acc.getRole()
        if acc is w.frame or role == A.ROLE_FILLER:
            continue
        if role in INNER and acc.parent.getRole() == A.ROLE_COMBO_BOX:
            continue
        if not acc.name.strip():
            found.append(f'{acc.getRoleName()} in {acc.parent.name!r}')
    return found


def screen_reader_names(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'photos', 'summer'), ['a.jpg', 'b.jpg'])
        with running([opts.program], cwd=folder) as w:
            eventually('the folder is listed', w.old_names, ['a.jpg', 'b.jpg'])
            check(f"every control has a name: {unnamed(w)}", unnamed(w) == [])

            table = w.table().queryTable()
            check('the columns are named',
                  [table.getColumnDescription(c) for c in range(table.nColumns)] ==
                  ['Old Name', 'New Name'])
            check('and their headers too',
                  [table.getColumnHeader(c).name for c in range(table.nColumns)] ==
                  ['Old Name', 'New Name'])

            levels = [(e.name, e.description) for e in w.folder_entries()]
            check(f'each folder tells its level: {levels}',
                  levels[0] == ('/', 'level 1') and
                  levels[-2:] == [('photos', f'level {len(levels) - 1}'),
                                  ('summer', f'level {len(levels)}')])

            drive = w.drive_list()
            check(f'the drive list is "Drive" showing "/": {drive.description!r}',
                  drive.name == 'Drive' and drive.description == '/')
            # The case choice keeps its name whatever it shows.
            case = find(w.frame, A.ROLE_COMBO_BOX, 'Filename Case')
            check(f'the case choice shows "No change": {case.description!r}',
                  case.description == 'No change')
            w.pick(case, 'filename to lowercase')
            eventually('picked, it keeps its name', lambda: case.name, 'Filename Case')
            eventually('and tells its choice', lambda: case.description, 'filename to lowercase')

            w.focus()
            screenshot(os.path.join(opts.shots, 'accessibility.png'), w.xid)
            w.close_cleanly()


main(screen_reader_names)
