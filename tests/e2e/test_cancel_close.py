""""Cancel" (clicked or by its access key) and the window's close button end the program at
once with exit code 0, also with files listed and rules set; nothing is asked or renamed."""

from uidrive import *

FILES = ['one.txt', 'two.txt']
SWITCH = 'Specify a template to use for renaming files'


def with_rules_set(opts, finish, what):
    with scratch() as root:
        make_files(root, FILES)
        with running([opts.program], cwd=root) as w:
            eventually('rows', w.old_names, FILES)
            click(w.check_box(SWITCH))
            click(w.edit('Template:'))
            type_text('x_##')
            click(w.option('No Space'))
            eventually('rules applied', w.new_names, ['x_01.txt', 'x_02.txt'])
            finish(w)
            try:
                code = w.exit_code()
            except Exception:
                raise AssertionError(f'{what} did not end the program')
            check(f'{what}: exit code {code}, expected 0', code == 0)
        check(f'{what}: no file renamed', sorted(folder_contents(root)) == FILES)


def cancel_clicked(w):
    click(w.button('Cancel'))


def cancel_by_access_key(w):
    w.focus()
    key('alt+c')


def close_button(w):
    w.close()


def run(opts):
    with_rules_set(opts, cancel_clicked, '"Cancel" clicked')
    with_rules_set(opts, cancel_by_access_key, 'Alt+C')
    with_rules_set(opts, close_button, 'the close button')


main(run)
