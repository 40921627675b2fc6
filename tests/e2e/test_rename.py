""""Ok" renames the listed files on disk, by the script ("Shell") and row by row ("API(slow)"):
each file keeps its content under its new name, the list follows the files (a renamed row shows
its file's new name in both columns, so a second "Ok" has nothing to do), and a row that cannot
be renamed (its target appeared meanwhile, its file went away) loses nothing, is reported, keeps
its state in the list, and the other rows are still renamed."""

import os
import stat

from uidrive import *

FILES = ['IMG_10.jpg', 'IMG_2.jpg', 'IMG_1.jpg', 'my file.txt']
OLD = ['IMG_1.jpg', 'IMG_2.jpg', 'IMG_10.jpg', 'my file.txt']
NEW = ['Photo_001.jpg', 'Photo_002.jpg', 'Photo_003.jpg', 'Photo_004.txt']


def started_with_photos(opts, root):
    """The photos folder, the program's private home, and the program to start there."""
    folder = make_files(os.path.join(root, 'photos'), FILES)
    home = os.path.join(root, 'home')
    return folder, home, running([opts.program], cwd=folder, env=program_environment(home))


def prepare(w, method):
    eventually('old names', w.old_names, OLD)
    w.use_template('Photo_###')
    eventually('new names', w.new_names, NEW)
    click(w.option(method))
    wait_for(lambda: checked(w.option(method)))


def after_run_the_list_follows_the_files(w):
    eventually('column 0 shows the names the files have now', w.old_names, NEW)
    eventually('column 1 proposes no further change', w.new_names, NEW)
    eventually('the file count shows the rows', w.file_count, '4')


def shell_renames(opts):
    with scratch() as root:
        folder, home, ctx = started_with_photos(opts, root)
        with ctx as w:
            prepare(w, 'Shell')
            w.focus()
            key('alt+o')
            box, title, texts = w.message()
            check(f'title {title!r}', title == 'Tolvane')
            check(f'texts {texts!r}', texts == ['Finished renaming files!'])
            check('renamed by the time the message shows', folder_contents(folder) == {
                new: old for old, new in zip(OLD, NEW)})
            screenshot(os.path.join(opts.shots, 'rename_shell_done.png'))
            w.dismiss(box)
            after_run_the_list_follows_the_files(w)
            eventually('the progress bar is not touched by the script', lambda: w.progress()[0],
                       0.0)

            # The script lives in the private per-user folder, not in the renamed one.
            scripts = os.path.join(home, '.local', 'share', 'tolvane')
            mode = stat.S_IMODE(os.stat(scripts).st_mode)
            check(f'the script folder is private: mode {oct(mode)}', mode == 0o700)
            with open(os.path.join(scripts, 'tolvane.bat'), 'rb') as f:
                script = f.read()
            expected = b''.join(f'RENAME "{folder}/{old}" "{new}"\r\n'.encode()
                                for old, new in zip(OLD, NEW))
            check(f'script bytes: {script!r}', script == expected)
            check('no script in the renamed folder',
                  not os.path.exists(os.path.join(folder, 'tolvane.bat')))
            w.close_cleanly()


def shell_reports_rows_that_fail(opts):
    with scratch() as root:
        folder, home, ctx = started_with_photos(opts, root)
        with ctx as w:
            prepare(w, 'Shell')
            # The disk changes after the listing: a target appears, a source goes.
            make_files(folder, ['Photo_002.jpg'], content=lambda name: 'already here')
            os.remove(os.path.join(folder, 'IMG_10.jpg'))
            box, title, texts = w.message_after(w.button('Ok'))
            shown = '\n'.join(texts)
            check(f'no success is reported: {shown!r}', 'Finished renaming files!' not in shown)
            check(f'the count of failures: {shown!r}',
                  '2 of 4 files could not be renamed:' in shown)
            check(f'the taken target is named: {shown!r}', 'IMG_2.jpg -> Photo_002.jpg' in shown)
            check(f'the missing file is named: {shown!r}', 'IMG_10.jpg -> Photo_003.jpg' in shown)
            screenshot(os.path.join(opts.shots, 'rename_shell_failures.png'))
            w.dismiss(box)
            eventually('the other rows are renamed and nothing is lost',
                       lambda: folder_contents(folder),
                       {'Photo_001.jpg': 'IMG_1.jpg', 'IMG_2.jpg': 'IMG_2.jpg',
                        'Photo_002.jpg': 'already here', 'Photo_004.txt': 'my file.txt'})
            eventually('renamed rows follow their files, the others keep their state', w.rows,
                       [['Photo_001.jpg', 'Photo_001.jpg'], ['IMG_2.jpg', 'Photo_002.jpg'],
                        ['IMG_10.jpg', 'Photo_003.jpg'], ['Photo_004.txt', 'Photo_004.txt']])
            w.close_cleanly()


def api_renames(opts):
    with scratch() as root:
        folder, home, ctx = started_with_photos(opts, root)
        with ctx as w:
            prepare(w, 'API(slow)')
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'title {title!r}', title == 'Rename status')
            check(f'texts {texts!r}', texts == ['Finished Renaming Files'])
            eventually('the bar stands at the last row while the message is up', w.progress,
                       (4.0, 0.0, 4.0))
            check('renamed', folder_contents(folder) == {new: old for old, new in zip(OLD, NEW)})
            screenshot(os.path.join(opts.shots, 'rename_api_done.png'))
            w.dismiss(box)
            eventually('the bar goes back to 0', lambda: w.progress()[0], 0.0)
            after_run_the_list_follows_the_files(w)
            check('the per-row method writes no script',
                  not os.path.exists(os.path.join(home, '.local', 'share', 'tolvane',
                                                  'tolvane.bat')))
            w.close_cleanly()


def api_reports_a_row_and_goes_on(opts):
    with scratch() as root:
        folder, home, ctx = started_with_photos(opts, root)
        with ctx as w:
            prepare(w, 'API(slow)')
            make_files(folder, ['Photo_002.jpg'], content=lambda name: 'already here')
            box, title, texts = w.message_after(w.button('Ok'))
            shown = '\n'.join(texts)
            check(f'the error names the file: {shown!r}', 'IMG_2.jpg' in shown)
            check(f'the error is no completion message: {shown!r}',
                  'Finished Renaming Files' not in shown)
            eventually('while its error is up the bar shows the failing row, the second',
                       w.progress, (2.0, 0.0, 4.0))
            check('the row before it is renamed already',
                  os.path.exists(os.path.join(folder, 'Photo_001.jpg')))
            screenshot(os.path.join(opts.shots, 'rename_api_row_error.png'))
            w.dismiss(box)
            box, title, texts = w.message()
            check(f'then the completion message: {texts!r}', texts == ['Finished Renaming Files'])
            w.dismiss(box)
            eventually('the other rows are renamed and nothing is lost',
                       lambda: folder_contents(folder),
                       {'Photo_001.jpg': 'IMG_1.jpg', 'IMG_2.jpg': 'IMG_2.jpg',
                        'Photo_002.jpg': 'already here', 'Photo_003.jpg': 'IMG_10.jpg',
                        'Photo_004.txt': 'my file.txt'})
            w.close_cleanly()


def run(opts):
    shell_renames(opts)
    shell_reports_rows_that_fail(opts)
    api_renames(opts)
    api_reports_a_row_and_goes_on(opts)


main(run)
