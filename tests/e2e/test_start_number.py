"""The start-number spinner: its lower arrow adds one, its upper arrow takes one away, never
below 0; "Start at:" and the counters of the preview follow it, and typing a number moves it;
an emptied field stays empty while it is edited."""

import os

from uidrive import *

SWITCH = 'Specify a template to use for renaming files'


def arrows(spinner):
    """Points inside the upper and the lower arrow of the spinner."""
    x, y, w, h = extents(spinner)
    return (x + w // 2, y + max(2, h // 4)), (x + w // 2, y + h - 1 - max(2, h // 4))


def spinner_steps(opts):
    with scratch() as root:
        make_files(root, ['a.txt', 'b.txt'])
        with running([opts.program], cwd=root) as w:
            start = w.edit('Start at:')
            spinner = find(w.frame, A.ROLE_SCROLL_BAR, 'Start number')
            eventually('start number at start', lambda: text(start), '1')
            eventually('spinner at start', lambda: value(spinner), 1.0)
            upper, lower = arrows(spinner)

            click_at(*lower)
            eventually('the lower arrow adds one', lambda: text(start), '2')
            click_at(*upper)
            eventually('the upper arrow takes one away', lambda: text(start), '1')
            click_at(*upper)
            eventually('down to 0', lambda: text(start), '0')
            click_at(*upper)
            click_at(*lower)
            click_at(*upper)
            eventually('never below 0', lambda: text(start), '0')
            eventually('spinner at 0', lambda: value(spinner), 0.0)

            # The counters of the preview follow the spinner.
            click(w.check_box(SWITCH))
            click(w.edit('Template:'))
            type_text('n#')
            eventually('counters from 0', w.new_names, ['n0.txt', 'n1.txt'])
            click_at(*lower)
            eventually('counters from 1', w.new_names, ['n1.txt', 'n2.txt'])

            # A typed number moves the spinner; the arrows then step from there.
            click(start)
            key('ctrl+a')
            type_text('25')
            eventually('typed start number', lambda: text(start), '25')
            eventually('the spinner follows a typed number', lambda: value(spinner), 25.0)
            eventually('counters from 25', w.new_names, ['n25.txt', 'n26.txt'])
            click_at(*lower)
            eventually('lower arrow from 25', lambda: text(start), '26')
            click_at(*upper)
            click_at(*upper)
            eventually('upper arrow twice from 26', lambda: text(start), '24')

            # A leading zero typed in front of the spinner's own value stays as typed.
            click(start)
            key('Home')
            type_text('0')
            eventually('a leading zero stays as typed', lambda: text(start), '024')
            eventually('the spinner keeps its value', lambda: value(spinner), 24.0)

            # 07 over the text: the spinner takes 7 and the field then shows it as 7.
            click(start)
            key('ctrl+a')
            type_text('07')
            eventually('the spinner at 7', lambda: value(spinner), 7.0)
            eventually('the field shows 7', lambda: text(start), '7')

            # The top of the range.
            click(start)
            key('ctrl+a')
            type_text('9999')
            eventually('the spinner takes 9999', lambda: value(spinner), 9999.0)
            click_at(*lower)
            click_at(*upper)
            click_at(*lower)
            eventually('never above 9999', lambda: text(start), '9999')
            eventually('a counter wider than its run is written whole', w.new_names,
                       ['n9999.txt', 'n10000.txt'])

            # Emptied, the field stays empty while it is edited: Backspace then 2 gives 2, not
            # 12. Left empty, it shows the 1 the counters use.
            click(start)
            key('ctrl+a', 'BackSpace')
            eventually('an emptied field stays empty', lambda: text(start), '')
            eventually('counters from 1 meanwhile', w.new_names, ['n1.txt', 'n2.txt'])
            type_text('2')
            eventually('Backspace then 2 gives 2', lambda: text(start), '2')
            eventually('the spinner follows', lambda: value(spinner), 2.0)
            key('BackSpace')
            click(w.edit('Template:'))
            eventually('left empty, the field shows 1', lambda: text(start), '1')

            w.focus()
            screenshot(os.path.join(opts.shots, 'start_number.png'), w.xid)
            w.close_cleanly()


main(spinner_steps)
