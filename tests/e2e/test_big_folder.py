"""A folder of 5,000 files: every file is listed in natural order and counted, the template
reaches the last row as it is typed, the extension filter narrows it, both methods rename every
file, and Ctrl+A with Delete empties the list. (Correctness at size; speed is the benchmarks'.)"""

import os

from uidrive import *

COUNT = 5000


def last_row(w):
    t = w.table().queryTable()
    return [t.getAccessibleAt(t.nRows - 1, c).name for c in range(2)]


def first_row(w):
    t = w.table().queryTable()
    return [t.getAccessibleAt(0, c).name for c in range(2)]


def big_folder(opts):
    with scratch() as root:
        folder = os.path.join(root, 'big')
        # Even numbers as .jpg, odd ones as .txt; names without padding, so only a natural
        # order puts img_10 after img_9.
        make_files(folder, [f'img_{i}.{"jpg" if i % 2 == 0 else "txt"}'
                            for i in range(1, COUNT + 1)], content=lambda name: '')
        with running([opts.program], cwd=folder,
                     env=program_environment(os.path.join(root, 'home')), timeout=30) as w:
            eventually('count', w.file_count, '5000', timeout=20)
            eventually('first row', lambda: first_row(w), ['img_1.txt', 'img_1.txt'])
            eventually('last row', lambda: last_row(w), ['img_5000.jpg', 'img_5000.jpg'])
            check('img_10 follows img_9', [cell(w.table(), r, 0).name for r in (8, 9)] ==
                  ['img_9.txt', 'img_10.jpg'])

            w.use_template('P_###')
            eventually('the last row follows the template', lambda: last_row(w),
                       ['img_5000.jpg', 'P_5000.jpg'], timeout=20)
            eventually('the first row too', lambda: first_row(w), ['img_1.txt', 'P_001.txt'])

            w.pick(w.edit('Extension'), 'JPG', editable=True)
            eventually('narrowed to the even files', w.file_count, '2500', timeout=20)
            eventually('last of them', lambda: last_row(w), ['img_5000.jpg', 'P_2500.jpg'])

            click(w.option('API(slow)'))
            click(w.button('Ok'))
            box, title, texts = w.message(timeout=60)
            check(f'texts {texts!r}', texts == ['Finished Renaming Files'])
            eventually('the bar is full', w.progress, (2500.0, 0.0, 2500.0))
            w.dismiss(box)
            names = os.listdir(folder)
            check('2,500 files renamed', sum(n.startswith('P_') for n in names) == 2500)
            check('and 2,500 left alone', sum(n.startswith('img_') for n in names) == 2500)
            check('P_2500.jpg is the last even file',
                  not os.path.exists(os.path.join(folder, 'img_5000.jpg'))
                  and os.path.exists(os.path.join(folder, 'P_2500.jpg')))

            w.pick(w.edit('Extension'), 'TXT', editable=True)
            eventually('the odd files', w.file_count, '2500', timeout=20)
            click(w.option('Shell'))
            click(w.button('Ok'))
            box, title, texts = w.message(timeout=60)
            check(f'texts {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            names = os.listdir(folder)
            check('every file renamed, none lost',
                  len(names) == COUNT and all(n.startswith('P_') for n in names))

            click(cell(w.table(), 0, 0))
            key('ctrl+a', 'Delete')
            eventually('Ctrl+A, Delete empties the list',
                       lambda: w.table().queryTable().nRows, 0, timeout=20)
            w.close()
            check('closed with exit code 0', w.exit_code(10) == 0)


main(big_folder)
