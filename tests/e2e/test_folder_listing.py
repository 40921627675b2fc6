"""Started in a folder, the window lists that folder's files: old names in the file managers'
natural order, new names equal to them while no rule is on, the count, the extension filter's
entries, the folder list on that folder; an empty folder leaves the rule controls disabled."""

import os

from uidrive import *

SAMPLES = ['IMG_10.jpg', 'IMG_2.jpg', 'IMG_1.jpg', 'img_3.JPG', 'notes.txt', 'a  b.txt',
           '.hidden']
LISTED = ['a  b.txt', 'IMG_1.jpg', 'IMG_2.jpg', 'img_3.JPG', 'IMG_10.jpg', 'link.txt',
          'notes.txt']
RULE_CONTROLS = ['Ok', 'Batch File', 'Update']
# Places and sizes in twips (left, top, width, height) of controls placed in the window.
PLACES = [(A.ROLE_LIST, 'Folder', (240, 840, 2535, 2340)),
          (A.ROLE_PANEL, 'Filter', (2880, 240, 1815, 735)),
          (A.ROLE_PANEL, 'Search and Replace', (2880, 1080, 1815, 2175)),
          (A.ROLE_PANEL, 'Template', (4920, 240, 4695, 2175)),
          (A.ROLE_PANEL, 'Filename Case', (4920, 2520, 4695, 735)),
          (A.ROLE_TABLE, 'Rename list', (120, 3720, 9495, 2055)),
          (A.ROLE_PUSH_BUTTON, 'Batch File', (120, 5880, 1095, 375)),
          (A.ROLE_PROGRESS_BAR, 'Progress', (1320, 5880, 3855, 375)),
          (A.ROLE_PANEL, 'Spaces', (5280, 5880, 1695, 1095)),
          (A.ROLE_PANEL, 'Method ', (7080, 5880, 1215, 855)),
          (A.ROLE_PUSH_BUTTON, 'Ok', (8400, 5880, 1215, 375)),
          (A.ROLE_PUSH_BUTTON, 'Cancel', (8400, 6360, 1215, 375))]


def folder_with_samples(root):
    folder = make_files(os.path.join(root, 'samples'), SAMPLES)
    os.symlink('notes.txt', os.path.join(folder, 'link.txt'))  # a link to a file is a file
    os.mkfifo(os.path.join(folder, 'pipe'))                    # a pipe is not
    make_files(os.path.join(folder, 'sub'), ['inside.txt'])    # nor is a folder, or its files
    return folder


def listed_folder(opts):
    with scratch() as root:
        folder = folder_with_samples(root)
        with running([opts.program], cwd=folder) as w:
            eventually('old names', w.old_names, LISTED)
            eventually('new names with no rule on', w.new_names, LISTED)
            eventually('file count', w.file_count, '7')
            check('"Ok" is enabled: no case entry is picked yet', enabled(w.button('Ok')))
            check('"Batch File" is enabled', enabled(w.button('Batch File')))
            check('"Update" is enabled', enabled(w.button('Update')))
            check('the template switch is enabled and unchecked',
                  enabled(w.check_box('Specify a template to use for renaming files'))
                  and not checked(w.check_box('Specify a template to use for renaming files')))
            eventually('Template: is empty', lambda: text(w.edit('Template:')), '')
            eventually('Start at: shows 1', lambda: text(w.edit('Start at:')), '1')
            extension = w.edit('Extension')
            eventually('extension filter shows *', lambda: extension.name, '*')
            eventually('extension entries', lambda: w.combo_entries(extension),
                       ['*', 'TXT', 'JPG'])
            case = find(w.frame, A.ROLE_COMBO_BOX, 'Filename Case')
            eventually('case entries', lambda: w.combo_entries(case),
                       ['No change', 'filename to lowercase', 'extension to lowercase',
                        'filename & extension to lowercase', 'filename to UPPERCASE',
                        'extension to UPPERCASE', 'filename & extension to UPPERCASE',
                        'capitalize initial letter'])
            check('"Shell" is the method', checked(w.option('Shell'))
                  and not checked(w.option('API(slow)')))
            check('"No Change" is the space rule', checked(w.option('No Change')))

            names = w.folder_names()
            check(f'folder list ends with the open folder and its subfolder: {names}',
                  names[-2:] == ['samples', 'sub'])
            check('the open folder is the selected one', w.open_folder() == ['samples'])
            check('hidden files are not listed', '.hidden' not in w.old_names())

            props = window_properties(w.xid)
            check(f'title {props["title"]!r}', props['title'] == 'Tolvane v 1.03 11192002')
            check(f'a 16 x 16 icon among {props["icons"]}', (16, 16) in props['icons'])
            check(f'fixed size: {props}', props['min'] == props['max'] and props['min'][0] > 0)
            # Motif hints: no minimise (function 8, decoration 32), no maximise (16, 64), but
            # a close function (32) where functions are given at all.
            if props['functions'] is not None:
                check(f'functions {props["functions"]}: close, no minimise or maximise',
                      props['functions'] & 32 and not props['functions'] & (8 | 16 | 1))
            if props['decorations'] is not None:
                check(f'decorations {props["decorations"]}: no minimise or maximise button',
                      not props['decorations'] & (32 | 64 | 1))

            # The window is 9750 x 7140 twips; the controls sit where the layout puts them, at
            # the screen's scale (a pixel or two of rounding allowed).
            _, _, width, height = extents(w.frame)
            scale = width / 9750
            check(f'window {width} x {height} keeps the layout\'s proportions',
                  abs(height - 7140 * scale) <= 1)
            fx, fy, _, _ = extents(w.frame)
            for role, name, place in PLACES:
                x, y, cw, ch = extents(find(w.frame, role, name))
                seen = (x - fx, y - fy, cw, ch)
                wanted = tuple(round(t * scale) for t in place)
                check(f'"{name}" at {seen}, expected {wanted}',
                      all(abs(a - b) <= 2 for a, b in zip(seen, wanted)))

            # Two columns sharing the list's width, under their headings.
            table = w.table()
            _, _, width0, _ = extents(cell(table, 0, 0))
            x1, _, width1, _ = extents(cell(table, 0, 1))
            check(f'equal columns: {width0} and {width1}', abs(width0 - width1) <= 1)
            lx, _, _, _ = extents(w.label('New Name'))
            check(f'"New Name" ({lx}) stands over the second column ({x1})', abs(lx - x1) <= 8)

            w.focus()
            screenshot(os.path.join(opts.shots, 'folder_listing.png'), w.xid)

            # Typing a letter in the list moves to the next row whose old name begins with it.
            table = w.table()
            click(cell(table, 0, 0))
            wait_for(lambda: 'selected' in states(cell(table, 0, 0)))
            key('n')
            wait_for(lambda: 'selected' in states(cell(table, 6, 0)))
            check('type-ahead selects only that row',
                  'selected' not in states(cell(table, 0, 0)))
            w.close_cleanly()


def empty_folder(opts):
    with scratch() as root:
        with running([opts.program], cwd=root) as w:
            eventually('file count of an empty folder', w.file_count, '0')
            eventually('no rows', lambda: w.table().queryTable().nRows, 0)
            for name in RULE_CONTROLS:
                check(f'"{name}" is disabled with an empty list', not enabled(w.button(name)))
            check('the template switch is disabled',
                  not enabled(w.check_box('Specify a template to use for renaming files')))
            for label in ['Template:', 'Start at:', 'Search String', 'Replace String',
                          'Extension']:
                check(f'"{label}" is disabled', not enabled(w.edit(label)))
            check('the case list is disabled',
                  not enabled(find(w.frame, A.ROLE_COMBO_BOX, 'Filename Case')))
            check('"Cancel" stays enabled', enabled(w.button('Cancel')))
            for name in ['No Change', 'No Redundant', 'No Space', 'Shell', 'API(slow)']:
                check(f'"{name}" stays enabled', enabled(w.option(name)))
            eventually('extension entries of an empty folder',
                       lambda: w.combo_entries(w.edit('Extension')), ['*'])
            w.close_cleanly()


main(lambda opts: (listed_folder(opts), empty_folder(opts)))
