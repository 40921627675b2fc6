"""The preview follows the template as it is typed, key by key; the template switch and the
template decide whether "Ok" and "Batch File" can be used; the start number feeds the counter."""

import os

from uidrive import *

FILES = ['IMG_10.jpg', 'IMG_2.jpg', 'IMG_1.jpg', 'note.txt']
OLD = ['IMG_1.jpg', 'IMG_2.jpg', 'IMG_10.jpg', 'note.txt']
SWITCH = 'Specify a template to use for renaming files'


def buttons(w):
    return enabled(w.button('Ok')), enabled(w.button('Batch File'))


def typed_key_by_key(opts):
    with scratch() as root:
        make_files(root, FILES)
        with running([opts.program], cwd=root) as w:
            eventually('old names', w.old_names, OLD)
            click(w.check_box(SWITCH))
            wait_for(lambda: checked(w.check_box(SWITCH)))
            eventually('an empty template leaves a dot and the extension', w.new_names,
                       ['.jpg', '.jpg', '.jpg', '.txt'])
            eventually('"Ok" and "Batch File" with an empty template', lambda: buttons(w),
                       (False, False))

            template = w.edit('Template:')
            click(template)
            steps = [('P', ['P.jpg', 'P.jpg', 'P.jpg', 'P.txt'], (False, False)),
                     ('hoto_', ['Photo_.jpg', 'Photo_.jpg', 'Photo_.jpg', 'Photo_.txt'],
                      (False, False)),
                     ('#', ['Photo_1.jpg', 'Photo_2.jpg', 'Photo_3.jpg', 'Photo_4.txt'],
                      (True, True)),
                     ('#', ['Photo_01.jpg', 'Photo_02.jpg', 'Photo_03.jpg', 'Photo_04.txt'],
                      (True, True)),
                     ('#', ['Photo_001.jpg', 'Photo_002.jpg', 'Photo_003.jpg', 'Photo_004.txt'],
                      (True, True)),
                     ('-*', ['Photo_001-IMG_1.jpg', 'Photo_002-IMG_2.jpg', 'Photo_003-IMG_10.jpg',
                             'Photo_004-note.txt'], (True, True))]
            for typed, names, states_after in steps:
                type_text(typed)
                eventually(f'new names after typing {typed!r}', w.new_names, names)
                eventually(f'"Ok", "Batch File" after typing {typed!r}', lambda: buttons(w),
                           states_after)
            key('BackSpace', 'BackSpace')
            eventually('new names after two back spaces', w.new_names,
                       ['Photo_001.jpg', 'Photo_002.jpg', 'Photo_003.jpg', 'Photo_004.txt'])
            eventually('old names stay', w.old_names, OLD)
            eventually('file count stays', w.file_count, '4')

            key('ctrl+a')
            type_text('Zoë_Ωμέγα_##')
            eventually('the template takes non-ASCII text',
                       lambda: text(w.edit('Template:')), 'Zoë_Ωμέγα_##')
            eventually('new names with a non-ASCII template', w.new_names,
                       ['Zoë_Ωμέγα_01.jpg', 'Zoë_Ωμέγα_02.jpg', 'Zoë_Ωμέγα_03.jpg',
                        'Zoë_Ωμέγα_04.txt'])

            start = w.edit('Start at:')
            click(start)
            key('ctrl+a')
            type_text('25')
            eventually('counters from 25', w.new_names,
                       ['Zoë_Ωμέγα_25.jpg', 'Zoë_Ωμέγα_26.jpg', 'Zoë_Ωμέγα_27.jpg',
                        'Zoë_Ωμέγα_28.txt'])
            key('ctrl+a', 'BackSpace')
            eventually('an emptied start number stays empty while edited', lambda: text(start), '')
            eventually('counters from 1 meanwhile', w.new_names,
                       ['Zoë_Ωμέγα_01.jpg', 'Zoë_Ωμέγα_02.jpg', 'Zoë_Ωμέγα_03.jpg',
                        'Zoë_Ωμέγα_04.txt'])

            click(template)
            eventually('left, the emptied start number shows 1', lambda: text(start), '1')
            key('ctrl+a')
            type_text('Fixed')
            eventually('a template without # or * gives every row the same base', w.new_names,
                       ['Fixed.jpg', 'Fixed.jpg', 'Fixed.jpg', 'Fixed.txt'])
            eventually('"Ok" and "Batch File" without # or *', lambda: buttons(w),
                       (False, False))

            click(w.check_box(SWITCH))
            wait_for(lambda: not checked(w.check_box(SWITCH)))
            eventually('switched off, the new names are the old ones', w.new_names, OLD)
            eventually('"Ok" and "Batch File" with the template off', lambda: buttons(w),
                       (True, True))
            w.close_cleanly()


def switched_on_over_a_template(opts):
    with scratch() as root:
        make_files(root, FILES)
        with running([opts.program], cwd=root) as w:
            eventually('old names', w.old_names, OLD)
            click(w.edit('Template:'))
            type_text('Photo_##')
            eventually('with the switch off the template changes nothing', w.new_names, OLD)
            click(w.check_box(SWITCH))
            eventually('checking the box applies the template', w.new_names,
                       ['Photo_01.jpg', 'Photo_02.jpg', 'Photo_03.jpg', 'Photo_04.txt'])
            eventually('right after checking: "Ok" disabled, "Batch File" enabled',
                       lambda: buttons(w), (False, True))
            click(w.edit('Template:'))
            key('End')
            type_text('#')
            eventually('one more key applies the longer run', w.new_names,
                       ['Photo_001.jpg', 'Photo_002.jpg', 'Photo_003.jpg', 'Photo_004.txt'])
            eventually('one more key enables "Ok"', lambda: buttons(w), (True, True))
            w.focus()
            screenshot(os.path.join(opts.shots, 'template_preview.png'), w.xid)
            w.close_cleanly()


main(lambda opts: (typed_key_by_key(opts), switched_on_over_a_template(opts)))
