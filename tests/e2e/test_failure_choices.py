""""API(slow)" over 20 stale rows (their files gone since the list was made): the row's error box
offers "Skip all", which gives one closing message naming the first few failures and counting
the rest, and "Stop", after which no further row is renamed and the closing message says how
many were renamed and how many were not tried."""

import os

from uidrive import *

NAMES = [f'f{i:02}.txt' for i in range(1, 21)]


def start_stale_batch(w, folder, stale):
    """20 files renamed n01 ... n20 by "API(slow)", with the `stale` files gone meanwhile."""
    w.use_template('n##')
    eventually('new names', lambda: w.new_names()[-1], 'n20.txt')
    for name in stale:
        os.remove(os.path.join(folder, name))
    click(w.option('API(slow)'))
    click(w.button('Ok'))


def window(opts, root):
    folder = make_files(os.path.join(root, 'f'), NAMES)
    return folder, running([opts.program], cwd=folder,
                           env=program_environment(os.path.join(root, 'home')))


def row_box(w, name, number):
    box, title, texts = w.message()
    check(f'the row\'s box keeps its text: {texts!r}',
          texts == [f'Cannot rename {name} to n{number:02}.txt: The file no longer exists.'])
    return box


def skip_all(opts):
    with scratch() as root:
        folder, started = window(opts, root)
        with started as w:
            start_stale_batch(w, folder, NAMES)  # every row stale
            box = row_box(w, 'f01.txt', 1)
            screenshot(os.path.join(opts.shots, 'failure-choices-box.png'))
            w.dismiss(box, 'Skip all')
            box, title, texts = w.message()
            reason = 'The file no longer exists.'
            expected = ['Finished Renaming Files\nFiles that could not be renamed: 19\n' +
                        '\n'.join(f'f{i:02}.txt -> n{i:02}.txt: {reason}' for i in range(2, 7)) +
                        '\nand 14 more.']
            screenshot(os.path.join(opts.shots, 'failure-choices-skip-all.png'))
            check(f'one closing message names the rest: {texts!r}', texts == expected)
            w.dismiss(box)
            check('no other box', w.app.childCount == 1)
            w.close_cleanly()


def stop(opts):
    with scratch() as root:
        stale = NAMES[4::5]  # f05, f10, f15, f20
        folder, started = window(opts, root)
        with started as w:
            start_stale_batch(w, folder, stale)
            w.dismiss(row_box(w, 'f05.txt', 5))   # OK: goes on
            box = row_box(w, 'f10.txt', 10)
            w.dismiss(box, 'Stop')
            box, title, texts = w.message()
            screenshot(os.path.join(opts.shots, 'failure-choices-stop.png'))
            check(f'the closing message counts: {texts!r}',
                  texts == ['Stopped. Files renamed: 8; rows not tried: 10.'])
            w.dismiss(box)
            after = sorted(os.listdir(folder))
            expected = sorted([f'n{i:02}.txt' for i in (1, 2, 3, 4, 6, 7, 8, 9)] +
                              [f'f{i:02}.txt' for i in (11, 12, 13, 14, 16, 17, 18, 19)])
            check(f'no row after the stop is renamed: {after}', after == expected)
            w.close_cleanly()


main(lambda opts: (skip_all(opts), stop(opts)))
