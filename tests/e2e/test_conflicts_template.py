"""Conflicts follow the template as it is typed: a template that gives several rows one name
marks them, with the reason as the new name's description, and a counter clears the marks. A
shift by one (each file onto the next one's name) is no conflict: "&Ok" carries it out in an
order that works, and the undo script written beside the run script brings the old names back
through tolvane-cmd. An undo script that cannot be written is told once the batch's own message is
closed."""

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


def undo_script_not_written(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['IMG_1.jpg', 'IMG_2.jpg'])
        home = os.path.join(root, 'home')
        private = os.path.join(home, '.local', 'share', 'tolvane')
        os.makedirs(private)
        os.chmod(private, 0o700)
        # A folder at the undo script's name: the script cannot take its place.
        undo = os.path.join(private, 'tolvane-undo.bat')
        os.mkdir(undo)
        with running([opts.program], cwd=folder, env=program_environment(home)) as w:
            w.use_template('Trip_#')
            eventually('new names', w.new_names, ['Trip_1.jpg', 'Trip_2.jpg'])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'the batch tells its own outcome first: {texts!r}',
                  texts == ['Finished renaming files!'])
            w.answer(box, 'OK')
            box, title, texts = w.message()
            shown = '\n'.join(texts)
            check(f'then that the undo script was not written: {shown!r}',
                  f'The file {undo} could not be written' in shown and
                  '"Undo last renaming" in the window holds this batch.' in shown)
            screenshot(os.path.join(opts.shots, 'undo_script_not_written.png'))
            w.dismiss(box)
            check('renamed on disk', folder_contents(folder) ==
                  {'Trip_1.jpg': 'IMG_1.jpg', 'Trip_2.jpg': 'IMG_2.jpg'})
            w.close_cleanly()


main(lambda opts: (marked_as_typed(opts), shift_by_one(opts), undo_script_not_written(opts)))
