"""The options of the window program: --help and --version print and end at once, without a
display; "--" ends the options, so files named like options are handed over and listed."""

import os
import subprocess

from uidrive import *


def printed_without_a_display(opts):
    env = {k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')}
    env['QT_QPA_PLATFORM'] = 'xcb'  # a window would fail at once without a display
    for option, first_line in [('--help', 'Usage: tolvane [options] [--] [FILE...]'),
                               ('-h', 'Usage: tolvane [options] [--] [FILE...]'),
                               ('--version', 'tolvane 1.03'), ('-v', 'tolvane 1.03')]:
        done = subprocess.run([opts.program, option], env=env, capture_output=True, text=True,
                              timeout=10)
        check(f'{option}: exit code {done.returncode}, stderr {done.stderr!r}',
              done.returncode == 0 and done.stderr == '')
        check(f'{option} prints {first_line!r}: {done.stdout!r}',
              done.stdout.splitlines()[0] == first_line)
    done = subprocess.run([opts.program, '--bogus', 'a', 'b'], env=env, capture_output=True,
                          text=True, timeout=10)
    check(f'an unknown option is refused on stderr: {done.returncode} {done.stderr!r}',
          done.returncode == 1 and done.stdout == '' and
          done.stderr.startswith("tolvane: Unknown option 'bogus'."))


def files_named_like_options(opts):
    names = ['--help', '-v', 'plain.txt']
    with scratch() as root:
        folder = make_files(os.path.join(root, 'opts'), names + ['left alone.txt'])
        with running([opts.program, '--', *names], cwd=folder) as w:
            eventually('the files after "--" are the rows, in order', w.old_names, names)
            eventually('the count', w.file_count, '3')
            w.use_template('n#')
            eventually('new names', w.new_names, ['n1', 'n2', 'n3.txt'])
            click(w.option('API(slow)'))
            box, title, texts = w.message_after(w.button('Ok'))
            check(f'texts {texts!r}', texts == ['Finished Renaming Files'])
            w.dismiss(box)
            eventually('just those renamed', lambda: folder_contents(folder),
                       {'n1': '--help', 'n2': '-v', 'n3.txt': 'plain.txt',
                        'left alone.txt': 'left alone.txt'})
            w.close_cleanly()


def run(opts):
    printed_without_a_display(opts)
    files_named_like_options(opts)


main(run)
