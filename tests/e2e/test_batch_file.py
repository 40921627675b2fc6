""""Batch File" writes tolvane.bat into the program's current folder, one RENAME line per row
with CR LF, and opens it in the desktop's editor (a stand-in xdg-open first on PATH records what
it was asked to open). Files keep their names; a second click rewrites the script. A file of the
user's at that name (a link planted there, a script of other lines) is left as it is: the script
goes to tolvane-2.bat and a message says so."""

import os

from uidrive import *

SWITCH = 'Specify a template to use for renaming files'
FILES = ['IMG_2.jpg', 'IMG_1.jpg', '100% sure.jpg', 'notes.txt']


def read_lines(path):
    with open(path, encoding='utf-8') as f:
        return f.read().splitlines()


def read_bytes(path):
    with open(path, 'rb') as f:
        return f.read()


def batch_file(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'pics'), FILES)
        make_files(root, ['victim.txt'], content=lambda name: 'precious')
        os.symlink(os.path.join(root, 'victim.txt'), os.path.join(folder, 'tolvane.bat'))
        bin_folder, record = stand_in_editor(root)
        env = program_environment(os.path.join(root, 'home'), extra_path=bin_folder)
        planted = os.path.join(folder, 'tolvane.bat')
        script = os.path.join(folder, 'tolvane-2.bat')
        with running([opts.program], cwd=folder, env=env) as w:
            # The planted link is listed too (a link to a file is a file): narrow to JPG first.
            w.pick(w.edit('Extension'), 'JPG', editable=True)
            eventually('JPG rows', w.old_names, ['100% sure.jpg', 'IMG_1.jpg', 'IMG_2.jpg'])
            click(w.check_box(SWITCH))
            click(w.edit('Template:'))
            type_text('Pic ##')
            eventually('new names', w.new_names, ['Pic 01.jpg', 'Pic 02.jpg', 'Pic 03.jpg'])
            eventually('"Batch File" is enabled',
                       lambda: enabled(w.button('Batch File')), True)

            box, title, texts = w.message_after(w.button('Batch File'))
            screenshot(os.path.join(opts.shots, 'batch-file-kept-users-file.png'))
            check(f'the message names the kept file and the free name: {texts!r}',
                  texts == [f'{planted} is not a script of RENAME lines, so it was left as it is;'
                            f' the script was written to {script} instead.'])
            w.dismiss(box)
            eventually('the editor was asked to open the script', lambda: os.path.exists(record)
                       and read_lines(record), [script])
            expected = (f'RENAME "{folder}/100%% sure.jpg" "Pic 01.jpg"\r\n'
                        f'RENAME "{folder}/IMG_1.jpg" "Pic 02.jpg"\r\n'
                        f'RENAME "{folder}/IMG_2.jpg" "Pic 03.jpg"\r\n').encode()
            eventually('script bytes ("%" doubled, CR LF)', lambda: read_bytes(script), expected)
            check('the planted link is left as it is', os.path.islink(planted))
            check('the file the link pointed to is untouched',
                  read_bytes(os.path.join(root, 'victim.txt')) == b'precious')
            check('no file is renamed', sorted(folder_contents(folder)) == sorted(
                FILES + ['tolvane-2.bat']))

            # Rewritten from the list as it is now, never appended to.
            click(w.edit('Template:'))
            key('ctrl+a')
            type_text('*_#')
            eventually('new names', w.new_names, ['100% sure_1.jpg', 'IMG_1_2.jpg',
                                                  'IMG_2_3.jpg'])
            w.focus()
            key('alt+b')
            w.dismiss(w.message()[0])
            eventually('the editor was asked again', lambda: read_lines(record), [script, script])
            expected = (f'RENAME "{folder}/100%% sure.jpg" "100%% sure_1.jpg"\r\n'
                        f'RENAME "{folder}/IMG_1.jpg" "IMG_1_2.jpg"\r\n'
                        f'RENAME "{folder}/IMG_2.jpg" "IMG_2_3.jpg"\r\n').encode()
            eventually('the script holds only the second content', lambda: read_bytes(script),
                       expected)
            check('no third script', not os.path.exists(os.path.join(folder, 'tolvane-3.bat')))
            w.close_cleanly()


def own_script_rewritten(opts):
    """A tolvane.bat of RENAME lines, edited by the user, is the program's own: rewritten in
    place, no message."""
    with scratch() as root:
        folder = make_files(os.path.join(root, 'pics'), ['a.jpg'])
        script = os.path.join(folder, 'tolvane.bat')
        with open(script, 'wb') as f:
            f.write(b'ren "/elsewhere/x.jpg" "y.jpg"\r\n\r\n')
        bin_folder, record = stand_in_editor(root)
        env = program_environment(os.path.join(root, 'home'), extra_path=bin_folder)
        with running([opts.program], cwd=folder, env=env) as w:
            eventually('rows', w.old_names, ['a.jpg', 'tolvane.bat'])
            click(w.button('Batch File'))
            eventually('the editor was asked to open the script', lambda: os.path.exists(record)
                       and read_lines(record), [script])
            check('no message box', w.app.childCount == 1)
            eventually('rewritten in place', lambda: read_bytes(script),
                       f'RENAME "{folder}/a.jpg" "a.jpg"\r\nRENAME "{folder}/tolvane.bat" '
                       f'"tolvane.bat"\r\n'.encode())
            w.close_cleanly()


def refused_name(opts):
    """A name with a double quote cannot be written into a script line safely: no script, a
    message naming the row, no editor."""
    with scratch() as root:
        folder = make_files(os.path.join(root, 'odd'), ['say "hi".txt', 'plain.txt'])
        bin_folder, record = stand_in_editor(root)
        env = program_environment(os.path.join(root, 'home'), extra_path=bin_folder)
        with running([opts.program], cwd=folder, env=env) as w:
            eventually('rows', w.old_names, ['plain.txt', 'say "hi".txt'])
            box, title, texts = w.message_after(w.button('Batch File'))
            shown = '\n'.join(texts)
            check(f'the message names the row: {shown!r}', 'say "hi".txt' in shown)
            w.dismiss(box)
            check('no script written', not os.path.exists(os.path.join(folder, 'tolvane.bat')))
            check('no editor started', not os.path.exists(record))
            w.close_cleanly()


main(lambda opts: (batch_file(opts), own_script_rewritten(opts), refused_name(opts)))
