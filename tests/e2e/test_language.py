"""The window in the user's language and order: under LANG=de_DE.UTF-8 every caption is German,
a message and a row's reason are German, and Qt's own buttons too, and so is --help (without
a display); under fr_FR.UTF-8 the
captions are French; under sv_SE.UTF-8 the list follows the Swedish alphabet (Å, Ä, Ö after Z),
as `ls` and the file managers do."""

import os
import subprocess
import tempfile

from uidrive import *


def session(home, **variables):
    """The program's environment as a desktop session in that locale sets it: the test run's own
    LC_ALL and LANGUAGE would win over LANG, so they go."""
    env = program_environment(home)
    for name in ('LC_ALL', 'LANGUAGE', 'LC_MESSAGES', 'LC_COLLATE'):
        env.pop(name, None)
    env.update(variables)
    return env


def captions(w):
    """The texts of the window's buttons, option buttons, frames and labels, by kind."""
    kinds = {A.ROLE_PUSH_BUTTON: 'button', A.ROLE_RADIO_BUTTON: 'option', A.ROLE_PANEL: 'frame',
             A.ROLE_LABEL: 'label', A.ROLE_CHECK_BOX: 'check'}
    found = {kind: set() for kind in kinds.values()}
    for acc in walk(w.frame):
        kind = kinds.get(acc.getRole())
        if kind and acc.name and 'showing' in states(acc) and not acc.name.isdigit():
            found[kind].add(acc.name)
    return found


GERMAN = {
    'button': {'OK', 'Abbrechen', 'Batchdatei', 'Ersetzen'},
    'option': {'Unverändert', 'Nur einfache', 'Entfernen', 'Shell', 'Einzeln'},
    'frame': {'Filter', 'Suchen und Ersetzen', 'Vorlage', 'Groß-/Kleinschreibung', 'Leerzeichen',
              'Methode '},
    'label': {'Endung', 'Suchen nach', 'Ersetzen durch',
              'Vorlage zum Umbenennen der Dateien verwenden',
              '* Jedes # steht für eine Ziffer des Zählers.',
              '* Ein * fügt den ursprünglichen Dateinamen ein.', 'Vorlage:', 'Beginn:',
              'Alter Name', 'Neuer Name', 'Dateien:'},
    'check': {'Vorlage zum Umbenennen der Dateien verwenden'},
}

FRENCH = {
    'button': {'OK', 'Annuler', 'Script', 'Remplacer'},
    'option': {'Inchangés', 'Sans doublons', 'Supprimés', 'Shell', 'API (lent)'},
    'frame': {'Filtre', 'Remplacement', 'Modèle', 'Casse des noms', 'Espaces', 'Méthode '},
    'label': {'Extension', 'Rechercher', 'Remplacer par',
              'Utiliser un modèle pour renommer les fichiers',
              "* Chaque # tient la place d'un chiffre du compteur.",
              "* Un * insère le nom d'origine du fichier.", 'Modèle\u00a0:', 'Début\u00a0:',
              'Ancien nom', 'Nouveau nom', 'Fichiers\u00a0:'},
    'check': {'Utiliser un modèle pour renommer les fichiers'},
}


def compare_captions(w, expected):
    seen = captions(w)
    for kind, names in expected.items():
        check(f'{kind} captions: expected {sorted(names)}, seen {sorted(seen[kind])}',
              seen[kind] == names)


def type_into(field, typed):
    click(field)
    key('ctrl+a', 'BackSpace')
    type_text(typed)
    eventually('typed', lambda: text(field), typed)


def german(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['a.txt', 'b.txt', 'cb.txt'])
        with running([opts.program], cwd=folder,
                     env=session(os.path.join(root, 'home'), LANG='de_DE.UTF-8')) as w:
            eventually('rows', lambda: column(find(w.frame, A.ROLE_TABLE, 'Umbenennungsliste'),
                                              0), ['a.txt', 'b.txt', 'cb.txt'])
            compare_captions(w, GERMAN)
            screenshot(os.path.join(opts.shots, 'language_de.png'), w.xid)

            type_into(labelled(w.frame, 'Suchen nach'), 'b')
            type_into(labelled(w.frame, 'Ersetzen durch'), 'a')
            box, title, texts = w.message_after(w.button('Ersetzen'))
            check(f'German message: {title!r} {texts!r}', title == 'Status von Suchen und Ersetzen'
                  and texts == ['Suchen und Ersetzen abgeschlossen'])
            screenshot(os.path.join(opts.shots, 'language_de_message.png'))
            w.dismiss(box)

            table = find(w.frame, A.ROLE_TABLE, 'Umbenennungsliste')
            eventually('the taken name is marked, the reason in German',
                       lambda: [cell(table, r, 1).description for r in range(3)],
                       ['', 'Eine andere Zeile erhält denselben neuen Namen.', ''])

            box, title, texts = w.message_after(w.button('OK'))
            check(f'cb.txt renamed, the refused row named in German: {texts!r}',
                  sorted(folder_contents(folder)) == ['a.txt', 'b.txt', 'ca.txt'] and
                  any('b.txt' in t and 'Eine andere Zeile erhält denselben neuen Namen.' in t
                      for t in texts))
            w.dismiss(box)
            # The undo question's Yes and No are Qt's own texts, from Qt's German translation.
            click(cell(table, 0, 0))
            key('ctrl+z')
            box, title, texts = w.message()
            check(f'the undo question in German: {title!r} {texts!r}',
                  title == 'Letzte Umbenennung rückgängig machen' and texts ==
                  ['Soll die Datei der letzten Umbenennung ihren alten Namen zurückbekommen?'])
            screenshot(os.path.join(opts.shots, 'language_de_question.png'))
            w.answer(box, 'Nein')
            check('No keeps the renaming',
                  sorted(folder_contents(folder)) == ['a.txt', 'b.txt', 'ca.txt'])
            w.focus()
            w.close_cleanly()


def german_help(opts):
    env = session(tempfile.gettempdir(), LANG='de_DE.UTF-8')
    env.pop('DISPLAY', None)
    done = subprocess.run([opts.program, '--help'], env=env, capture_output=True, text=True,
                          timeout=10)
    lines = done.stdout.splitlines()
    check(f'German help: {done.returncode} {done.stdout!r} {done.stderr!r}',
          done.returncode == 0 and lines[0] == 'Aufruf: tolvane [Optionen] [--] [DATEI...]'
          and '  -h, --help     Diese Hilfe ausgeben und beenden.' in lines
          and 'Optionen:' in lines)  # Qt's own heading, from Qt's German translation


def french(opts):
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), ['a.txt'])
        with running([opts.program], cwd=folder,
                     env=session(os.path.join(root, 'home'), LANG='fr_FR.UTF-8')) as w:
            eventually('rows', lambda: column(find(w.frame, A.ROLE_TABLE, 'Liste à renommer'), 0),
                       ['a.txt'])
            compare_captions(w, FRENCH)
            screenshot(os.path.join(opts.shots, 'language_fr.png'), w.xid)
            w.close_cleanly()


def swedish(opts):
    names = ['Örn.txt', 'Zebra.txt', 'Åsa.txt', 'Ärlig.txt', 'apa.txt', 'bild_10.txt',
             'bild_2.txt']
    with scratch() as root:
        folder = make_files(os.path.join(root, 'f'), names)
        with running([opts.program], cwd=folder,
                     env=session(os.path.join(root, 'home'), LANG='sv_SE.UTF-8')) as w:
            eventually('the Swedish order, digits by value', w.old_names,
                       ['apa.txt', 'bild_2.txt', 'bild_10.txt', 'Zebra.txt', 'Åsa.txt',
                        'Ärlig.txt', 'Örn.txt'])
            screenshot(os.path.join(opts.shots, 'language_sv.png'), w.xid)
            w.close_cleanly()


def languages(opts):
    german(opts)
    german_help(opts)
    french(opts)
    swedish(opts)


main(languages)
