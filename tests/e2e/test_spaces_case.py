"""The space options change the new names at once, and back; the case entries of "Filename
Case" apply to base, extension or both; picking "No change" disables "Ok"; the method options
change no name."""

import os

from uidrive import *

FILES = ['my  trip.jpg', 'a b  c.TXT', 'hELLO wORLD.TXT', 'README', 'archive.tar.gz',
         'ÉCOLE été.Ωmega']
NO_SPACE = {'my  trip.jpg': 'mytrip.jpg', 'a b  c.TXT': 'abc.TXT',
            'hELLO wORLD.TXT': 'hELLOwORLD.TXT', 'README': 'README',
            'archive.tar.gz': 'archive.tar.gz', 'ÉCOLE été.Ωmega': 'ÉCOLEété.Ωmega'}


def expect_names(w, what, by_old):
    """The new name of each row, by its old name (the rows' order is the listing's)."""
    eventually(what, lambda: dict(zip(w.old_names(), w.new_names())), by_old)


def buttons(w):
    return enabled(w.button('Ok')), enabled(w.button('Batch File'))


def spaces_and_case(opts):
    with scratch() as root:
        make_files(root, FILES)
        with running([opts.program], cwd=root) as w:
            unchanged = {name: name for name in FILES}
            expect_names(w, 'no rule on', unchanged)

            click(w.option('No Space'))
            expect_names(w, '"No Space" removes every blank at once', NO_SPACE)
            click(w.option('No Redundant'))
            expect_names(w, '"No Redundant" leaves one blank of each run',
                         {'my  trip.jpg': 'my trip.jpg', 'a b  c.TXT': 'a b c.TXT',
                          'hELLO wORLD.TXT': 'hELLO wORLD.TXT', 'README': 'README',
                          'archive.tar.gz': 'archive.tar.gz', 'ÉCOLE été.Ωmega': 'ÉCOLE été.Ωmega'})
            click(w.option('No Change'))
            expect_names(w, '"No Change" brings the blanks back', unchanged)

            case = find(w.frame, A.ROLE_COMBO_BOX, 'Filename Case')
            picks = [
                ('filename to UPPERCASE',
                 {'my  trip.jpg': 'MY  TRIP.jpg', 'a b  c.TXT': 'A B  C.TXT',
                  'hELLO wORLD.TXT': 'HELLO WORLD.TXT', 'README': 'README',
                  'archive.tar.gz': 'ARCHIVE.TAR.gz', 'ÉCOLE été.Ωmega': 'ÉCOLE ÉTÉ.Ωmega'}),
                ('extension to lowercase',
                 {'my  trip.jpg': 'my  trip.jpg', 'a b  c.TXT': 'a b  c.txt',
                  'hELLO wORLD.TXT': 'hELLO wORLD.txt', 'README': 'readme',
                  'archive.tar.gz': 'archive.tar.gz', 'ÉCOLE été.Ωmega': 'ÉCOLE été.ωmega'}),
                ('filename & extension to UPPERCASE',
                 {'my  trip.jpg': 'MY  TRIP.JPG', 'a b  c.TXT': 'A B  C.TXT',
                  'hELLO wORLD.TXT': 'HELLO WORLD.TXT', 'README': 'README',
                  'archive.tar.gz': 'ARCHIVE.TAR.GZ', 'ÉCOLE été.Ωmega': 'ÉCOLE ÉTÉ.ΩMEGA'}),
                ('capitalize initial letter',
                 {'my  trip.jpg': 'My  Trip.jpg', 'a b  c.TXT': 'A B  C.txt',
                  'hELLO wORLD.TXT': 'Hello World.txt', 'README': 'Readme',
                  'archive.tar.gz': 'Archive.tar.gz', 'ÉCOLE été.Ωmega': 'École Été.ωmega'}),
            ]
            for entry, names in picks:
                w.pick(case, entry)
                expect_names(w, f'case entry "{entry}"', names)
                eventually(f'"Ok" and "Batch File" with "{entry}"', lambda: buttons(w),
                           (True, True))

            # The space rule runs first, the case rule last.
            click(w.option('No Space'))
            expect_names(w, '"No Space" with "capitalize initial letter"',
                         {'my  trip.jpg': 'Mytrip.jpg', 'a b  c.TXT': 'Abc.txt',
                          'hELLO wORLD.TXT': 'Helloworld.txt', 'README': 'Readme',
                          'archive.tar.gz': 'Archive.tar.gz', 'ÉCOLE été.Ωmega': 'Écoleété.ωmega'})

            w.pick(case, 'No change')
            expect_names(w, '"No change" with "No Space"', NO_SPACE)
            eventually('the entry "No change" disables "Ok", not "Batch File"',
                       lambda: buttons(w), (False, True))

            click(w.option('API(slow)'))
            wait_for(lambda: checked(w.option('API(slow)')))
            check('"Shell" is cleared by "API(slow)"', not checked(w.option('Shell')))
            check('the space option stays', checked(w.option('No Space')))
            click(w.option('Shell'))
            wait_for(lambda: checked(w.option('Shell')))
            expect_names(w, 'the method options change no name', NO_SPACE)

            w.focus()
            screenshot(os.path.join(opts.shots, 'spaces_case.png'), w.xid)
            w.close_cleanly()


main(spaces_and_case)
