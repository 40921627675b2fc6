"""Names that mean something to a command interpreter (%, &, ^, !, blanks) are renamed
literally by the script method; a script that cannot be written safely (the private script
folder is a link) or run (no tolvane-cmd beside the program) gives a clear message, and nothing
is started or renamed. A folder where "Batch File" writes stays: the script goes beside it. A file
put at a listed name after the listing is not the file the user saw, and is left alone."""

import os
import shutil

from uidrive import *

ODD = ['100% off.txt', 'R&D ^x!.txt', '%PATH%.txt']


def odd_names_by_script(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'odd'), ODD)
        with running_in(folder, root, opts) as w:
            eventually('rows', w.old_names, ['%PATH%.txt', '100% off.txt', 'R&D ^x!.txt'])
            w.use_template('*_#')
            eventually('new names', w.new_names,
                       ['%PATH%_1.txt', '100% off_2.txt', 'R&D ^x!_3.txt'])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'texts {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            eventually('renamed literally', lambda: folder_contents(folder),
                       {'%PATH%_1.txt': '%PATH%.txt', '100% off_2.txt': '100% off.txt',
                        'R&D ^x!_3.txt': 'R&D ^x!.txt'})
            w.close_cleanly()


def script_folder_is_a_link(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'files'), ['a.txt', 'b.txt'])
        home = os.path.join(root, 'home')
        shared = os.path.join(root, 'shared')
        os.makedirs(shared)
        os.makedirs(os.path.join(home, '.local', 'share'))
        os.symlink(shared, os.path.join(home, '.local', 'share', 'tolvane'))
        with running([opts.program], cwd=folder, env=program_environment(home)) as w:
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1.txt', 'n2.txt'])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'a message, not success: {texts!r}',
                  texts and texts != ['Finished renaming files!'])
            w.dismiss(box)
            check('nothing written through the link', os.listdir(shared) == [])
            check('nothing renamed', sorted(folder_contents(folder)) == ['a.txt', 'b.txt'])
            w.close_cleanly()


def folder_where_the_script_goes(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'files'), ['a.txt', 'b.txt'])
        os.makedirs(os.path.join(folder, 'tolvane.bat'))
        bin_folder, record = stand_in_editor(root)
        env = program_environment(os.path.join(root, 'home'), extra_path=bin_folder)
        with running([opts.program], cwd=folder, env=env) as w:
            eventually('rows', w.old_names, ['a.txt', 'b.txt'])
            box, title, texts = w.message_after(w.button('Batch File'))
            shown = '\n'.join(texts)
            check(f'the message names the script: {shown!r}', 'tolvane.bat' in shown)
            w.dismiss(box)
            check('the folder stays a folder', os.path.isdir(os.path.join(folder, 'tolvane.bat')))
            script = os.path.join(folder, 'tolvane-2.bat')
            check(f'the message names where the script went: {shown!r}', script in shown)
            eventually('the editor opens the script beside the folder',
                       lambda: os.path.exists(record) and open(record).read(), script + '\n')
            w.close_cleanly()


def interpreter_missing(opts):
    """The program copied away from tolvane-cmd: the script method says it cannot start the
    renaming, and reports no success."""
    with scratch() as root:
        folder = make_files(os.path.join(root, 'files'), ['a.txt', 'b.txt'])
        lone = os.path.join(root, 'lone')
        os.makedirs(lone)
        shutil.copy2(opts.program, lone)
        program = os.path.join(lone, os.path.basename(opts.program))
        with running([program], cwd=folder,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1.txt', 'n2.txt'])
            box, title, texts = w.message_after(w.button('Ok'))
            shown = '\n'.join(texts)
            check(f'the message names the interpreter: {shown!r}', 'tolvane-cmd' in shown)
            check(f'and is no success: {shown!r}', 'Finished renaming files!' not in shown)
            w.dismiss(box)
            check('nothing renamed', sorted(folder_contents(folder)) == ['a.txt', 'b.txt'])
            w.close_cleanly()


def replaced_after_listing(opts):
    """Another program saves a new a.txt over the listed one (written beside it, renamed over
    it) while the window shows the list: both methods rename b.txt and refuse a.txt, whose
    content stays the newcomer's."""
    for method, success in (('Shell', 'Finished renaming files!'),
                            ('API(slow)', 'Finished Renaming Files')):
        with scratch() as root:
            folder = make_files(os.path.join(root, 'files'), ['a.txt', 'b.txt'])
            with running_in(folder, root, opts) as w:
                click(w.option(method))
                w.use_template('n#')
                eventually('new names', w.new_names, ['n1.txt', 'n2.txt'])
                newcomer = os.path.join(root, 'newcomer')
                with open(newcomer, 'w') as f:
                    f.write('newcomer')
                os.rename(newcomer, os.path.join(folder, 'a.txt'))
                click(w.button('Ok'))
                shown = '\n'.join(messages_until_done(w, method, success))
                check(f'{method}: a.txt refused as not the listed file: {shown!r}',
                      'a.txt' in shown and 'The file at this name is not the one listed.' in shown)
                eventually(f'{method}: only b.txt renamed', lambda: folder_contents(folder),
                           {'a.txt': 'newcomer', 'n2.txt': 'b.txt'})
                if method == 'Shell':
                    screenshot(os.path.join(opts.shots, 'replaced_after_listing.png'), w.xid)
                w.close_cleanly()


main(lambda opts: (odd_names_by_script(opts), replaced_after_listing(opts), script_folder_is_a_link(opts),
                   folder_where_the_script_goes(opts), interpreter_missing(opts)))
