"""The extension filter: its entries come from the folder's files, picking one narrows the list,
"*" brings every file back, typing alone changes nothing, and a change of folder rebuilds it."""

import os

from uidrive import *

FILES = ['x.doc', 'y.bmp', 'z.doc', 'a.txt', 'b.TXT', 'c.Txt', 'README', 'archive.tar.gz']
ALL = ['a.txt', 'archive.tar.gz', 'b.TXT', 'c.Txt', 'README', 'x.doc', 'y.bmp', 'z.doc']


def filter_by_extension(opts):
    with scratch() as root:
        make_files(root, FILES)
        make_files(os.path.join(root, 'sub'), ['two.PNG', 'one.png'])
        with running([opts.program], cwd=root) as w:
            extension = w.edit('Extension')
            eventually('every file at start', w.old_names, ALL)
            eventually('entries in first-occurrence order', lambda: w.combo_entries(extension),
                       ['*', 'TXT', 'GZ', 'README', 'DOC', 'BMP'])

            for entry, names in [('TXT', ['a.txt', 'b.TXT', 'c.Txt']), ('*', ALL),
                                 ('DOC', ['x.doc', 'z.doc'])]:
                w.pick(extension, entry, editable=True)
                eventually(f'rows after picking {entry}', w.old_names, names)
                eventually(f'new names after picking {entry}', w.new_names, names)
                eventually(f'file count after picking {entry}', w.file_count, str(len(names)))
                eventually(f'entries stay after picking {entry}',
                           lambda: w.combo_entries(extension),
                           ['*', 'TXT', 'GZ', 'README', 'DOC', 'BMP'])

            # Text typed into the field is no pick.
            x, y, _, h = extents(extension)
            click_at(x + 8, y + h // 2)
            key('ctrl+a')
            type_text('BMP')
            eventually('the field shows what was typed', lambda: extension.name, 'BMP')
            eventually('typing alone changes no row', w.old_names, ['x.doc', 'z.doc'])

            # README has no dot: its entry lists *.README, which README itself does not match.
            w.pick(extension, 'README', editable=True)
            eventually('no row for *.README', w.old_names, [])
            eventually('file count for *.README', w.file_count, '0')
            eventually('an empty list disables the filter', lambda: enabled(extension), False)

            w.focus()
            screenshot(os.path.join(opts.shots, 'extension_filter_empty.png'), w.xid)

            # A change of folder lists every file there and offers that folder's extensions.
            w.double_click_folder('sub')
            eventually('rows of the subfolder', w.old_names, ['one.png', 'two.PNG'])
            eventually('file count of the subfolder', w.file_count, '2')
            eventually('entries of the subfolder', lambda: w.combo_entries(extension),
                       ['*', 'PNG'])
            eventually('the filter is enabled again', lambda: enabled(extension), True)
            eventually('the filter shows * again', lambda: extension.name, '*')
            w.close_cleanly()


main(filter_by_extension)
