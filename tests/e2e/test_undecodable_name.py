"""A stored name that is not valid text here (a Latin-1 byte in a UTF-8 system) is listed, but
its decoded text leads to other bytes, so neither method renames it: the row is refused with
that reason, its file keeps its name, and the other rows are renamed."""

import os

from uidrive import *

REASON = "The name is not valid text in this system's encoding, so it cannot be renamed safely."


def refused_by(opts, method, success_text):
    with scratch() as root:
        folder = os.path.join(root, 'f')
        os.makedirs(folder)
        with open(os.path.join(folder.encode(), b'caf\xe9.txt'), 'w') as f:
            f.write('latin-1 name')
        make_files(folder, ['plain.txt'])
        with running_in(folder, root, opts) as w:
            eventually('both files listed', w.old_names, ['caf\ufffd.txt', 'plain.txt'])
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1.txt', 'n2.txt'])
            click(w.option(method))
            click(w.button('Ok'))
            texts = messages_until_done(w, method, success_text)
            shown = '\n'.join(texts)
            check(f'the row is refused with its reason: {shown!r}', REASON in shown)
            check(f'no success is reported: {shown!r}', texts != [success_text])
            after = sorted(os.listdir(folder.encode()))
            check(f'the file keeps its name, the other is renamed: {after}',
                  after == [b'caf\xe9.txt', b'n2.txt'])
            w.close_cleanly()


main(lambda opts: (refused_by(opts, 'Shell', 'Finished renaming files!'),
                   refused_by(opts, 'API(slow)', 'Finished Renaming Files')))
