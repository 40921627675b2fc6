"""A start folder whose name is not valid text (a byte such as \\xff) is never exchanged for its
look-alike (the folder whose name holds U+FFFD's own bytes, which is how \\xff reads): the window
says why it cannot open it and which folder it shows instead, and the look-alike's files are
never listed or renamed."""

import os

from uidrive import *


def refused_with_a_message(opts):
    with scratch() as root:
        raw = os.path.join(root.encode(), b'\xff')
        os.makedirs(raw)
        with open(os.path.join(raw, b'mine.txt'), 'w') as f:
            f.write('mine')
        look_alike = make_files(os.path.join(root, '\ufffd'), ['other.txt'])
        home = os.path.join(root, 'home')
        os.makedirs(home)
        with running([opts.program], cwd=raw, env=program_environment(home)) as w:
            box, title, texts = w.message()
            screenshot(os.path.join(opts.shots, 'start-folder-not-text.png'))
            expected = (f'The folder {root}/\ufffd cannot be opened: its name is not valid text in '
                        "this system's encoding, and the text it reads as could name another "
                        f'folder. The window shows {home} instead.')
            check(f'the message names the folder and why: {texts!r}', texts == [expected])
            w.dismiss(box)
            eventually('the home folder is open', w.open_folder, ['home'])
            check('the look-alike\'s files are not listed', 'other.txt' not in w.old_names())
            w.close_cleanly()
        check('no file moved', os.listdir(raw) == [b'mine.txt']
              and os.listdir(look_alike) == ['other.txt'])


main(refused_with_a_message)
