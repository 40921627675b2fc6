"""A volume that cannot be opened gives "No Disk was found on drive " with its text and one more
try: still gone, the drive list goes back to the folder's volume with no second message; put
back before OK is pressed, the list shows its files.

The stand-in volume is a small tmpfs mounted with a /dev/ source name in a mount namespace of
this test's own (so nobody else sees it and it goes when the test ends); the program reads the
volumes when it starts, so unmounting it and removing its mount point afterwards makes a drive
the list offers but that cannot be opened, as a stick pulled out would."""

import os
import subprocess
import sys

from uidrive import *

MARK = 'E2E_PRIVATE_MOUNTS'
MEDIA = '/media'
STICK = '/media/E2E_STICK'


def in_private_mount_namespace():
    """Re-runs this script in a mount namespace of its own; exit 77 (skipped) where that is not
    allowed (not root)."""
    if os.environ.get(MARK) == '1':
        return
    probe = subprocess.run(['unshare', '--mount', '--propagation', 'private', 'true'],
                           capture_output=True)
    if probe.returncode != 0:
        print('skipped: needs a private mount namespace (root)')
        sys.exit(77)
    os.environ[MARK] = '1'
    os.execvp('unshare', ['unshare', '--mount', '--propagation', 'private',
                          sys.executable, *sys.argv])


def sh(*argv):
    subprocess.run(argv, check=True, timeout=10)


def insert_stick():
    os.makedirs(STICK, exist_ok=True)
    sh('mount', '-t', 'tmpfs', '-o', 'size=1m', '/dev/e2e-stick', STICK)
    make_files(STICK, ['stick_2.txt', 'stick_10.txt'])


def pull_stick():
    sh('umount', STICK)
    os.rmdir(STICK)


def message_box(w, expected_text):
    box, title, texts = dialog(w.app)
    check(f'message title {title!r}, expected "Tolvane"', title == 'Tolvane')
    check(f'message texts {texts!r}', texts == [expected_text])
    return box


def drives(opts):
    sh('mount', '-t', 'tmpfs', '-o', 'size=1m', 'tmpfs', MEDIA)  # this namespace only
    insert_stick()
    with scratch() as root:
        start = make_files(os.path.join(root, 'start'), ['here_1.txt', 'here_2.txt'])
        with running([opts.program], cwd=start) as w:
            drive = w.drive_list()
            eventually('the drive list offers the stand-in volume',
                       lambda: w.combo_entries(drive), ['/', STICK])
            eventually('the start folder\'s volume', lambda: drive.description, '/')
            eventually('rows of the start folder', w.old_names, ['here_1.txt', 'here_2.txt'])

            w.pick(drive, STICK)
            eventually('rows of the stand-in volume', w.old_names,
                       ['stick_2.txt', 'stick_10.txt'])
            eventually('folder list on the volume', w.open_folder, ['E2E_STICK'])
            w.pick(drive, '/')
            eventually('back on "/", its current folder is the start folder again',
                       w.old_names, ['here_1.txt', 'here_2.txt'])

            # Pulled out, and still out when OK is pressed.
            pull_stick()
            w.pick(drive, STICK)
            box = message_box(w, 'No Disk was found on drive ' + STICK)
            check('while the message is up the folder list keeps its folder',
                  w.open_folder() == ['start'])
            check('while the message is up the drive list shows the chosen drive',
                  drive.description == STICK)
            w.focus()
            screenshot(os.path.join(opts.shots, 'drive_message.png'))
            press(find(box, A.ROLE_PUSH_BUTTON, 'OK'))
            wait_for(lambda: w.app.childCount == 1)
            eventually('after the second failure the drive list goes back to "/"',
                       lambda: drive.description, '/')
            eventually('no second message', lambda: w.app.childCount, 1, timeout=1.0)
            eventually('the rows stay', w.old_names, ['here_1.txt', 'here_2.txt'])
            eventually('the folder stays', w.open_folder, ['start'])

            # Put back while the message is up: the second try opens it.
            w.focus()
            w.pick(drive, STICK)
            box = message_box(w, 'No Disk was found on drive ' + STICK)
            insert_stick()
            press(find(box, A.ROLE_PUSH_BUTTON, 'OK'))
            wait_for(lambda: w.app.childCount == 1)
            eventually('with the volume back, its files are listed', w.old_names,
                       ['stick_2.txt', 'stick_10.txt'])
            eventually('and the drive list shows it', lambda: drive.description, STICK)
            w.focus()
            w.close_cleanly()


in_private_mount_namespace()
main(drives)
