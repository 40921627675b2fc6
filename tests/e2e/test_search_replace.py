""""Update" replaces the search text in every new name (exact case, never searching inserted
text again, the extension included), reports "Search and Replace Finished", empties both
fields; the next rule change drops the replacement; "Ok" renames to the replaced names."""

import os

from uidrive import *

FILES = ['Banana.txt', 'aba.txt', 'cat.dat']


def replace(w, search, replacement):
    title, texts, progress = w.search_and_replace(search, replacement)
    check(f'title {title!r}', title == 'Search and Replace status')
    check(f'texts {texts!r}', texts == ['Search and Replace Finished'])
    check(f'the bar is full while the message is up: {progress}', progress == (3.0, 0.0, 3.0))
    eventually('the bar goes back to 0', lambda: w.progress()[0], 0.0)
    eventually('the search field is emptied', lambda: text(w.edit('Search String')), '')
    eventually('the replace field is emptied', lambda: text(w.edit('Replace String')), '')


def search_and_replace(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'fruit'), FILES)
        with running_in(folder, root, opts) as w:
            old = ['aba.txt', 'Banana.txt', 'cat.dat']
            eventually('rows', w.old_names, old)

            replace(w, 'a', 'b')
            eventually('exact case: the capital B stays', w.new_names,
                       ['bbb.txt', 'Bbnbnb.txt', 'cbt.dbt'])
            eventually('old names untouched', w.old_names, old)

            replace(w, 'b', 'bb')
            eventually('inserted text is not searched again', w.new_names,
                       ['bbbbbb.txt', 'Bbbnbbnbb.txt', 'cbbt.dbbt'])

            replace(w, '', 'x')
            eventually('an empty search text changes nothing', w.new_names,
                       ['bbbbbb.txt', 'Bbbnbbnbb.txt', 'cbbt.dbbt'])

            replace(w, '.', '')
            eventually('an empty replace text deletes, in the extension too', w.new_names,
                       ['bbbbbbtxt', 'Bbbnbbnbbtxt', 'cbbtdbbt'])

            # A rule change reruns the preview, which knows nothing of the replacements.
            click(w.option('No Space'))
            eventually('the next preview drops the replacements', w.new_names, old)

            replace(w, 'a', 'A')
            eventually('replaced again', w.new_names, ['AbA.txt', 'BAnAnA.txt', 'cAt.dAt'])
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'renamed by the script: {texts!r}', texts == ['Finished renaming files!'])
            w.dismiss(box)
            eventually('"Ok" renames to the replaced names', lambda: folder_contents(folder),
                       {'AbA.txt': 'aba.txt', 'BAnAnA.txt': 'Banana.txt', 'cAt.dAt': 'cat.dat'})
            w.close_cleanly()


main(search_and_replace)
