"""A photo job as a person does it: two cameras' JPEGs (Exif written with the exiv2 tool), the
template "<taken:yyyyMMdd_HHmm> <camera>" typed in; the rows show their names once read, a
JPEG without a date is refused with its reason, and a file on which the metadata helper
crashes costs that row alone ("The file's metadata cannot be read."): the window goes on and
renames the rest."""

import os

from uidrive import *


def photo_job(opts):
    with scratch() as root:
        folder = os.path.join(root, 'photos')
        os.makedirs(folder)
        photo(os.path.join(folder, 'DSC_0001.JPG'), '2024:05:06 09:30:00', 'NIKON Z 6')
        photo(os.path.join(folder, 'IMG_0001.JPG'), '2024:05:06 10:00:00', 'Canon EOS R5')
        photo(os.path.join(folder, 'broken.jpg'), '2024:05:06 11:00:00', 'Any')
        photo(os.path.join(folder, 'scan.jpg'))
        env = program_environment(os.path.join(root, 'home'))
        env['TOLVANE_META_CRASH_ON'] = 'broken.jpg'
        with running([opts.program], cwd=folder, env=env) as w:
            check('the template box lists the fields in its tooltip',
                  '<taken>' in w.edit('Template:').description)
            w.use_template('<taken:yyyyMMdd_HHmm> <camera>')
            eventually('each row named once read', w.new_names,
                       [' .jpg', '20240506_0930 NIKON Z 6.JPG', '20240506_1000 Canon EOS R5.JPG',
                        ' .jpg'])
            eventually('refused rows say why', lambda: reasons(w),
                       ["The file's metadata cannot be read.", '', '',
                        'No date taken in this file.'])
            check('the window survived the helper', w.proc.poll() is None)
            screenshot(os.path.join(opts.shots, 'photo_fields.png'), w.xid)
            box, title, texts = w.message_after(w.button('Ok'))
            w.dismiss(box)
            check(f'the refused rows are named with their reasons: {texts!r}', texts == [
                "2 of 4 files could not be renamed:\n"
                "broken.jpg ->  .jpg: The file's metadata cannot be read.\n"
                "scan.jpg ->  .jpg: No date taken in this file."])
            check('the photos with their fields are renamed, the others kept',
                  sorted(os.listdir(folder)) == ['20240506_0930 NIKON Z 6.JPG',
                                                 '20240506_1000 Canon EOS R5.JPG',
                                                 'broken.jpg', 'scan.jpg'])
            w.close_cleanly()


def pending_rows_wait(opts):
    """A file still being read (the helper made to stop answering on it) shows "…", muted, and
    "&Ok" says so instead of renaming; the others are named meanwhile."""
    with scratch() as root:
        folder = os.path.join(root, 'photos')
        os.makedirs(folder)
        photo(os.path.join(folder, 'a.jpg'), '2024:05:06 09:30:00')
        photo(os.path.join(folder, 'slow.jpg'), '2024:05:06 10:00:00')
        env = program_environment(os.path.join(root, 'home'))
        env['TOLVANE_META_HANG_ON'] = 'slow.jpg'
        with running([opts.program], cwd=folder, env=env) as w:
            w.use_template('<taken:HHmm>_*')
            eventually('the read row is named, the other pending', w.new_names,
                       ['0930_a.jpg', '\u2026'])
            check('the pending row says why', reasons(w)[1] ==
                  "The file's metadata is still being read.")
            eventually('the progress bar shows the reading', lambda: w.progress(), (1, 0, 2))
            screenshot(os.path.join(opts.shots, 'photo_fields_pending.png'), w.xid)
            box, title, texts = w.message_after(w.button('Ok'))
            w.dismiss(box)
            check(f'"&Ok" waits for the reading: {texts!r}', texts == [
                'The fields of 1 file are still being read. Rename once the progress bar is '
                'empty again.'])
            check('nothing renamed', sorted(os.listdir(folder)) == ['a.jpg', 'slow.jpg'])
            w.close_cleanly()


main(lambda opts: (photo_job(opts), pending_rows_wait(opts)))
