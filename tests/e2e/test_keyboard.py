"""The keyboard: Tab walks the controls in the window's order and comes round from the folder
list to the drive list (each option group is one stop); Enter and Esc in a text box press no
button, Enter on a focused button presses it."""

from uidrive import *

TITLE = 'Tolvane v 1.03 11192002'
# (role, accessible name, container) of each stop, from the drive list on.
ORDER = [
    ('combo box', 'Drive', TITLE),
    ('check box', 'Specify a template to use for renaming files', 'Template'),
    ('text', 'Start at:', 'Template'),
    ('scroll bar', 'Start number', 'Template'),
    ('push button', 'Ok', TITLE),
    ('push button', 'Cancel', TITLE),
    ('combo box', 'Filename Case', 'Filename Case'),
    ('combo box', '*', 'Filter'),
    ('text', 'Search String', 'Search and Replace'),
    ('text', 'Replace String', 'Search and Replace'),
    ('push button', 'Update', 'Search and Replace'),
    ('text', 'Template:', 'Template'),
    ('push button', 'Batch File', TITLE),
    ('radio button', 'No Change', 'Spaces'),
    ('radio button', 'Shell', 'Method '),
    ('table', 'Rename list', TITLE),
    ('list', 'Folder', TITLE),
]


def focused(w):
    for acc in walk(w.frame):
        if acc is not w.frame and 'focused' in states(acc):
            return acc.getRoleName(), acc.name, acc.parent.name
    return None


def tab_order(opts):
    with scratch() as root:
        make_files(root, ['a.txt', 'b.doc'])
        with running([opts.program], cwd=root) as w:
            w.focus()
            eventually('the drive list has the focus at start', lambda: focused(w), ORDER[0])
            for stop in ORDER[1:] + ORDER[:2]:
                key('Tab')
                eventually('Tab moves to the next control', lambda: focused(w), stop)
            key('shift+Tab', 'shift+Tab')
            eventually('Shift+Tab goes back from the drive list to the folder list',
                       lambda: focused(w), ORDER[-1])

            # No default or cancel button: Enter and Esc in a text box press none.
            click(w.edit('Template:'))
            key('Return', 'Escape', 'KP_Enter')
            type_text('x')  # handled after the keys before it
            eventually('the focus stays in the template', lambda: text(w.edit('Template:')),
                       'x')
            check('no message box came up', w.app.childCount == 1)
            check('the program still runs', w.proc.poll() is None)

            # Enter on a focused button presses it, as Space does: "Cancel" ends the program.
            key(*['shift+Tab'] * 6)
            eventually('back to "Cancel"', lambda: focused(w), ('push button', 'Cancel', TITLE))
            key('Return')
            check('Enter pressed "Cancel": closed with exit code 0', w.exit_code() == 0)


main(tab_order)
