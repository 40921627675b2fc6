"""A name longer than its column is cut in the list; resting the pointer on the cell shows the
whole name as its tooltip, as written (markup in a name is not applied)."""

import os

from uidrive import *

LONG = '<b>IMG_0001 taken on the long walk round the lake at dawn, second try.jpg'


def tooltip_text(w):
    """The text of the tooltip window that is showing, if any."""
    for i in range(w.app.childCount):
        tip = w.app.getChildAtIndex(i)
        if tip.getRole() == A.ROLE_TOOL_TIP and 'showing' in states(tip):
            labels = [a.name for a in walk(tip) if a.getRole() == A.ROLE_LABEL]
            return tip.name or ''.join(labels)
    return None


def whole_name_on_hover(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'photos'), [LONG, 'b.jpg'])
        with running([opts.program], cwd=folder) as w:
            eventually('the folder is listed', w.old_names, [LONG, 'b.jpg'])
            w.focus()  # a tooltip shows in the active window only
            x, y, width, height = extents(cell(w.table(), 0, 0))
            click_at(x + width // 2, y + height // 2)
            xdo('mousemove', x + width // 2 + 3, y + height // 2)
            eventually('the tooltip is the whole name', lambda: tooltip_text(w), LONG)
            screenshot(os.path.join(opts.shots, 'list_tooltip.png'))
            w.close_cleanly()


main(whole_name_on_hover)
