"""Started with files, as a file manager's "Open With" hands them over (each path one argument,
blanks and all), the window works on exactly those files: the folder list on their folder, the
rows in argument order, the count; "Ok" renames just those files, by either method, and leaves
the folder's other files alone. One file alone is no command-line use: the window lists that
file's folder, with the file's row selected. More than 100 files are all listed."""

import os

from uidrive import *

SWITCH = 'Specify a template to use for renaming files'
FOLDER = os.path.join('Ünï cødé ƒolder', 'my photos 2024')
FILES = ['a file.txt', 'b file.txt', 'c ü.txt', 'other.jpg', 'Zoë Ω.jpg']
PICKED = ['c ü.txt', 'a file.txt', 'Zoë Ω.jpg']


def setup(root):
    folder = make_files(os.path.join(root, FOLDER), FILES)
    elsewhere = make_files(os.path.join(root, 'elsewhere'), ['here.txt'])
    return folder, elsewhere


def listed_and_renamed(opts, method, finished):
    with scratch() as root:
        folder, elsewhere = setup(root)
        argv = [opts.program] + [os.path.join(folder, name) for name in PICKED]
        with running(argv, cwd=elsewhere,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            eventually('rows in argument order', w.old_names, PICKED)
            eventually('the count', w.file_count, '3')
            names, chosen = w.folder_names(), w.open_folder()
            check(f'the folder list opens the files\' folder: {names}',
                  names[-3:-1] == ['Ünï cødé ƒolder', 'my photos 2024'] or
                  names[-2:] == ['Ünï cødé ƒolder', 'my photos 2024'])
            check(f'and selects it: {chosen}', chosen == ['my photos 2024'])
            drive = w.drive_list()
            check(f'the drive list shows its volume: {drive.description!r}', drive.description == '/')
            eventually('the filter offers that folder\'s extensions',
                       lambda: w.combo_entries(w.edit('Extension')), ['*', 'TXT', 'JPG'])

            # Picking an extension lists the same files again.
            w.pick(w.edit('Extension'), 'JPG', editable=True)
            eventually('still the command-line files', w.old_names, PICKED)

            click(w.check_box(SWITCH))
            click(w.edit('Template:'))
            type_text('Neu_#_*')
            eventually('new names', w.new_names,
                       ['Neu_1_c ü.txt', 'Neu_2_a file.txt', 'Neu_3_Zoë Ω.jpg'])
            w.focus()
            screenshot(os.path.join(opts.shots, f'command_line_{method[:3].lower()}.png'), w.xid)
            click(w.option(method))
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'texts {texts!r}', texts == [finished])
            w.dismiss(box)
            eventually('just those files renamed', lambda: folder_contents(folder),
                       {'Neu_1_c ü.txt': 'c ü.txt', 'Neu_2_a file.txt': 'a file.txt',
                        'Neu_3_Zoë Ω.jpg': 'Zoë Ω.jpg', 'b file.txt': 'b file.txt',
                        'other.jpg': 'other.jpg'})
            check('the start folder is untouched',
                  folder_contents(elsewhere) == {'here.txt': 'here.txt'})
            w.close_cleanly()


def one_file_opens_its_folder(opts):
    with scratch() as root:
        folder, elsewhere = setup(root)
        many = make_files(os.path.join(folder, 'many'), [f'IMG_{i:03}.jpg' for i in range(60)])
        argv = [opts.program, os.path.join(many, 'IMG_047.jpg')]
        with running(argv, cwd=elsewhere,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            eventually('the file\'s folder is listed', lambda: len(w.old_names()), 60)
            eventually('its count', w.file_count, '60')
            check('the folder list is on the file\'s folder', w.open_folder() == ['many'])
            table = w.table()
            chosen = cell(table, 47, 0)
            eventually('the file\'s row is selected', lambda: 'selected' in states(chosen), True)
            eventually('and scrolled into view', lambda: 'showing' in states(chosen), True)
            check('a folder listing: the template may be used',
                  enabled(w.check_box(SWITCH)))
            w.focus()
            screenshot(os.path.join(opts.shots, 'command_line_one_file.png'), w.xid)
            w.close_cleanly()


def more_than_100_files(opts):
    with scratch() as root:
        names = [f'f{i:03}.txt' for i in range(1, 151)]
        folder = make_files(os.path.join(root, 'many'), names + ['not picked.txt'])
        argv = [opts.program] + [os.path.join(folder, name) for name in names]
        with running(argv, cwd=root, env=program_environment(os.path.join(root, 'home'))) as w:
            eventually('every file handed over is listed', w.old_names, names)
            eventually('and counted', w.file_count, '150')
            w.close_cleanly()


def files_of_two_folders(opts):
    """A row whose file is not in the listed folder is refused by name, never renamed in the
    wrong folder, and "Batch File" writes no line for it; the other rows are renamed."""
    with scratch() as root:
        folder, elsewhere = setup(root)
        make_files(folder, ['here.txt'], content=lambda name: 'same name, other folder')
        argv = [opts.program, os.path.join(folder, 'a file.txt'),
                os.path.join(elsewhere, 'here.txt')]
        bin_folder, _ = stand_in_editor(root)
        env = program_environment(os.path.join(root, 'home'), extra_path=bin_folder)
        with running(argv, cwd=root, env=env) as w:
            eventually('both rows by bare name', w.old_names, ['a file.txt', 'here.txt'])
            check('the folder list shows the first file\'s folder',
                  w.open_folder() == ['my photos 2024'])
            w.use_template('x#')
            eventually('new names', w.new_names, ['x1.txt', 'x2.txt'])

            box, title, texts = w.message_after(w.button('Batch File'))
            shown = '\n'.join(texts)
            check(f'"Batch File" names the refused row: {shown!r}', 'here.txt' in shown)
            w.dismiss(box)
            with open(os.path.join(root, 'tolvane.bat'), 'rb') as f:
                script = f.read()
            check(f'the script holds the first row only: {script!r}',
                  script == f'RENAME "{folder}/a file.txt" "x1.txt"\r\n'.encode())
            box, title, texts = w.message_after(w.button('Ok'))
            shown = '\n'.join(texts)
            check(f'the other folder\'s row is named: {shown!r}', 'here.txt' in shown)
            check(f'no success is reported: {shown!r}', 'Finished renaming files!' not in shown)
            w.dismiss(box)
            eventually('the first file is renamed, the same-named file of the listed folder not',
                       lambda: folder_contents(folder),
                       {'x1.txt': 'a file.txt', 'b file.txt': 'b file.txt', 'c ü.txt': 'c ü.txt',
                        'other.jpg': 'other.jpg', 'Zoë Ω.jpg': 'Zoë Ω.jpg',
                        'here.txt': 'same name, other folder'})
            check('the other folder is untouched',
                  folder_contents(elsewhere) == {'here.txt': 'here.txt'})
            w.close_cleanly()


def another_folder_opened(opts):
    """After the user opens another folder the rows stay the command-line files, and none is
    renamed in the folder now listed."""
    with scratch() as root:
        folder, elsewhere = setup(root)
        parent = os.path.dirname(folder)
        make_files(parent, PICKED, content=lambda name: 'parent copy')
        argv = [opts.program] + [os.path.join(folder, name) for name in PICKED]
        with running(argv, cwd=elsewhere,
                     env=program_environment(os.path.join(root, 'home'))) as w:
            eventually('rows in argument order', w.old_names, PICKED)
            w.double_click_folder('Ünï cødé ƒolder')
            eventually('the parent folder is open', w.open_folder,
                       ['Ünï cødé ƒolder'])
            eventually('the rows are still the command-line files', w.old_names, PICKED)
            eventually('and their count', w.file_count, '3')
            w.use_template('moved_#')
            box, title, texts = w.message_after(w.button('Ok'))
            shown = '\n'.join(texts)
            check(f'no success is reported: {shown!r}', 'Finished renaming files!' not in shown)
            w.dismiss(box)
            check('nothing renamed in the folder now listed',
                  folder_contents(parent) == {name: 'parent copy' for name in PICKED})
            check('nor in the files\' own folder',
                  sorted(folder_contents(folder)) == sorted(FILES))
            w.close_cleanly()


def run(opts):
    listed_and_renamed(opts, 'Shell', 'Finished renaming files!')
    listed_and_renamed(opts, 'API(slow)', 'Finished Renaming Files')
    one_file_opens_its_folder(opts)
    more_than_100_files(opts)
    files_of_two_folders(opts)
    another_folder_opened(opts)


main(run)
