"""Conflicts follow the template as it is typed: a template that gives several rows one name
marks them, with the reason as the new name's description, and a counter clears the marks. A
shift by one (each file onto the next one's name) is no conflict: "&Ok" carries it out in an
order that works, and the undo script written beside the run script brings the old names back
through tolvane-cmd."""

import os
import subprocess

from uidrive import *


def marked_as_typed(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['IMG_1.jpg', 'IMG_2.jpg', 'keep.jpg'])
        with running_in(folder, root, opts) as w:
            w.use_template('keep')
            eventually('new names', w.new_names, ['keep.jpg', 'keep.jpg', 'keep.jpg'])
            same = 'Another row gets the same new name.'
            # keep.jpg keeps its own name: no conflict of its own, but the others want it too.
            eventually('rows taking one name are marked', lambda: reasons(w),
                       [same, same, ''])
            screenshot(os.path.join(opts.shots, 'conflicts_template.png'), w.xid)
            click(w.edit('Template:'))
            key('End')
            type_text('#')
            eventually('new names', w.new_names, ['keep1.jpg', 'keep2.jpg', 'keep3.jpg'])
            eventually('a counter clears the marks', lambda: reasons(w), ['', '', ''])
            w.close_cleanly()


def shift_by_one(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['IMG_1.jpg', 'IMG_2.jpg', 'IMG_3.jpg'])
        home = os.path.join(root, 'home')
        with running([opts.program], cwd=folder, env=program_environment(home)) as w:
            start = w.edit('Start at:')
            click(start)
            key('ctrl+a')  # typed over: the field takes no empty text
            type_text('2')
            eventually('the start number', lambda: text(start), '2')
            w.use_template('IMG_#')
            eventually('new names', w.new_names, ['IMG_2.jpg', 'IMG_3.jpg', 'IMG_4.jpg'])
            eventually('a chain is no conflict', lambda: reasons(w), ['', '', ''])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'renamed: {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            check('each file moved up by one', folder_contents(folder) == {
                'IMG_2.jpg': 'IMG_1.jpg', 'IMG_3.jpg': 'IMG_2.jpg', 'IMG_4.jpg': 'IMG_3.jpg'})
            w.close_cleanly()
        undo = os.path.join(home, '.local', 'share', 'tolvane', 'tolvane-undo.bat')
        check(f'the undo script is written: {undo}', os.path.isfile(undo))
        cmd = os.path.join(os.path.dirname(opts.program), 'tolvane-cmd')
        ran = subprocess.run([cmd, undo], capture_output=True, text=True)
        check(f'tolvane-cmd undoes the batch: {ran.stderr!r}', ran.returncode == 0)
        check('every file has its old name again', folder_contents(folder) == {
            'IMG_1.jpg': 'IMG_1.jpg', 'IMG_2.jpg': 'IMG_2.jpg', 'IMG_3.jpg': 'IMG_3.jpg'})


main(lambda opts: (marked_as_typed(opts), shift_by_one(opts)))
