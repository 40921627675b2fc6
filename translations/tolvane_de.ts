<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchReport</name>
    <message>
        <source>Stopped. Files renamed: %1; rows not tried: %2.</source>
        <translation>Angehalten. Umbenannte Dateien: %1; nicht versuchte Zeilen: %2.</translation>
    </message>
    <message>
        <source>Files that could not be renamed: %1</source>
        <translation>Dateien, die nicht umbenannt werden konnten: %1</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2: %3</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>BatchScript</name>
    <message>
        <source>The script was not written, and nothing was renamed: the names of these rows hold a double quote, a line break or a NUL character, which a script line cannot carry safely.</source>
        <translation>Das Skript wurde nicht geschrieben und nichts wurde umbenannt: Die Namen dieser Zeilen enthalten ein doppeltes Anführungszeichen, einen Zeilenumbruch oder ein NUL-Zeichen, das eine Skriptzeile nicht sicher tragen kann.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>and %1 more rows.</source>
        <translation>und %1 weitere Zeilen.</translation>
    </message>
    <message>
        <source>These files got no line in the script:</source>
        <translation>Diese Dateien haben keine Zeile im Skript bekommen:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No script was written: %1 and every name from %2 to %3 in that folder are files that are not scripts of RENAME lines.</source>
        <translation>Es wurde kein Skript geschrieben: %1 und alle Namen von %2 bis %3 in diesem Ordner sind Dateien, die keine Skripte aus RENAME-Zeilen sind.</translation>
    </message>
    <message>
        <source>%1 is not a script of RENAME lines, so it was left as it is; the script was written to %2 instead.</source>
        <translation>%1 ist kein Skript aus RENAME-Zeilen und blieb daher unverändert; das Skript wurde stattdessen nach %2 geschrieben.</translation>
    </message>
</context>
<context>
    <name>ConflictCheck</name>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Another row renames the same file.</source>
        <translation>Eine andere Zeile benennt dieselbe Datei um.</translation>
    </message>
    <message>
        <source>Another row gets the same new name.</source>
        <translation>Eine andere Zeile erhält denselben neuen Namen.</translation>
    </message>
    <message>
        <source>A file of that name exists and no row moves it away.</source>
        <translation>Eine Datei dieses Namens existiert bereits, und keine Zeile benennt sie um.</translation>
    </message>
    <message>
        <source>Waits on row %1 (%2), which cannot be renamed.</source>
        <translation>Wartet auf Zeile %1 (%2), die nicht umbenannt werden kann.</translation>
    </message>
    <message>
        <source>The file is in %1, not in the listed folder.</source>
        <translation>Die Datei liegt in %1, nicht im aufgelisteten Ordner.</translation>
    </message>
    <message>
        <source>A script line cannot hold this name; the API(slow) method can rename it.</source>
        <translation>Eine Skriptzeile kann diesen Namen nicht aufnehmen; die Methode „Einzeln“ kann die Datei umbenennen.</translation>
    </message>
</context>
<context>
    <name>FieldValue</name>
    <message>
        <source>The file&apos;s metadata cannot be read.</source>
        <translation>Die Metadaten der Datei können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file&apos;s modification time cannot be read.</source>
        <translation>Der Änderungszeitpunkt der Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No date taken in this file.</source>
        <translation>Diese Datei enthält kein Aufnahmedatum.</translation>
    </message>
    <message>
        <source>No camera model in this file.</source>
        <translation>Diese Datei enthält kein Kameramodell.</translation>
    </message>
    <message>
        <source>No picture size in this file.</source>
        <translation>Diese Datei enthält keine Bildgröße.</translation>
    </message>
    <message>
        <source>No artist in this file&apos;s tags.</source>
        <translation>Die Tags dieser Datei nennen keinen Interpreten.</translation>
    </message>
    <message>
        <source>No album in this file&apos;s tags.</source>
        <translation>Die Tags dieser Datei nennen kein Album.</translation>
    </message>
    <message>
        <source>No title in this file&apos;s tags.</source>
        <translation>Die Tags dieser Datei nennen keinen Titel.</translation>
    </message>
    <message>
        <source>No year in this file&apos;s tags.</source>
        <translation>Die Tags dieser Datei nennen kein Jahr.</translation>
    </message>
    <message>
        <source>No track number in this file&apos;s tags.</source>
        <translation>Die Tags dieser Datei nennen keine Titelnummer.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>level %1</source>
        <translation>Ebene %1</translation>
    </message>
</context>
<context>
    <name>FolderPrefix</name>
    <message>
        <source>The file is in %1, not in the listed folder %2.</source>
        <translation>Die Datei liegt in %1, nicht im aufgelisteten Ordner %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select conflicting rows</source>
        <translation>Zeilen mit Konflikten auswählen</translation>
    </message>
    <message>
        <source>Undo last renaming</source>
        <translation>Letzte Umbenennung rückgängig machen</translation>
    </message>
    <message>
        <source>Give the file of the last renaming its old name back?</source>
        <translation>Soll die Datei der letzten Umbenennung ihren alten Namen zurückbekommen?</translation>
    </message>
    <message>
        <source>Give the %1 files of the last renaming their old names back?</source>
        <translation>Sollen die %1 Dateien der letzten Umbenennung ihre alten Namen zurückbekommen?</translation>
    </message>
    <message>
        <source>No Disk was found on drive %1</source>
        <translation>Im Laufwerk %1 wurde kein Datenträger gefunden</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Search and Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Search String</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Replace String</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Specify a template to use for renaming files</source>
        <translation>Vorlage zum Umbenennen der Dateien verwenden</translation>
    </message>
    <message>
        <source>* Use #&apos;s to specify positions used by numeric enumerator.</source>
        <translation>* Jedes # steht für eine Ziffer des Zählers.</translation>
    </message>
    <message>
        <source>* Use * to insert original filename in pattern.</source>
        <translation>* Ein * fügt den ursprünglichen Dateinamen ein.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Start at:</source>
        <translation>Beginn:</translation>
    </message>
    <message>
        <source>Start number</source>
        <translation>Startnummer</translation>
    </message>
    <message>
        <source>Filename Case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Keine Änderung</translation>
    </message>
    <message>
        <source>filename to lowercase</source>
        <translation>Name in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>extension to lowercase</source>
        <translation>Endung in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>filename &amp; extension to lowercase</source>
        <translation>Name und Endung in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>filename to UPPERCASE</source>
        <translation>Name in GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>extension to UPPERCASE</source>
        <translation>Endung in GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>filename &amp; extension to UPPERCASE</source>
        <translation>Name und Endung in GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>capitalize initial letter</source>
        <translation>Anfangsbuchstaben groß</translation>
    </message>
    <message>
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Umbenennungsliste</translation>
    </message>
    <message>
        <source>&amp;Batch File</source>
        <translation>&amp;Batchdatei</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>File Count:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>No Redundant</source>
        <translation>Nur einfache</translation>
    </message>
    <message>
        <source>No Space</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Method </source>
        <translation>Methode </translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>API(slow)</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The fields of 1 file are still being read. Rename once the progress bar is empty again.</source>
        <translation>Die Felder einer Datei werden noch gelesen. Benennen Sie um, sobald der Fortschrittsbalken wieder leer ist.</translation>
    </message>
    <message>
        <source>The fields of %1 files are still being read. Rename once the progress bar is empty again.</source>
        <translation>Die Felder von %1 Dateien werden noch gelesen. Benennen Sie um, sobald der Fortschrittsbalken wieder leer ist.</translation>
    </message>
    <message>
        <source>The window shows %1 instead.</source>
        <translation>Das Fenster zeigt stattdessen %1.</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>A renaming of %1 files in this folder stopped before its end. Finish it?

Yes gives every file its planned name, No gives every file its old name back.</source>
        <translation>Eine Umbenennung von %1 Dateien in diesem Ordner brach vor ihrem Ende ab. Soll sie abgeschlossen werden?

Ja gibt jeder Datei ihren geplanten Namen, Nein gibt jeder Datei ihren alten Namen zurück.</translation>
    </message>
    <message>
        <source>Unfinished renaming</source>
        <translation>Unvollendete Umbenennung</translation>
    </message>
    <message>
        <source>These files could not be moved and keep the names they have now:
%1</source>
        <translation>Diese Dateien konnten nicht umbenannt werden und behalten ihre jetzigen Namen:
%1</translation>
    </message>
    <message>
        <source>Rename status</source>
        <translation>Status des Umbenennens</translation>
    </message>
    <message>
        <source>Some names cannot be written as script lines; &quot;Undo last renaming&quot; in the window holds this batch.</source>
        <translation>Einige Namen lassen sich nicht als Skriptzeilen schreiben; „Letzte Umbenennung rückgängig machen“ im Fenster hält diesen Durchgang bereit.</translation>
    </message>
    <message>
        <source>Order rows by</source>
        <translation>Zeilen ordnen nach</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Move selected rows up</source>
        <translation>Ausgewählte Zeilen nach oben</translation>
    </message>
    <message>
        <source>Move selected rows down</source>
        <translation>Ausgewählte Zeilen nach unten</translation>
    </message>
    <message>
        <source>Rows ordered by date taken (files without one by their modification time)</source>
        <translation>Zeilen nach Aufnahmedatum geordnet (Dateien ohne eines nach ihrem Änderungszeitpunkt)</translation>
    </message>
    <message>
        <source>Rows ordered by modification time</source>
        <translation>Zeilen nach Änderungszeitpunkt geordnet</translation>
    </message>
    <message>
        <source>Rows ordered by size</source>
        <translation>Zeilen nach Größe geordnet</translation>
    </message>
    <message>
        <source>Rows in the order set by hand (Ctrl+Up, Ctrl+Down)</source>
        <translation>Zeilen in der von Hand festgelegten Reihenfolge (Strg+Auf, Strg+Ab)</translation>
    </message>
    <message>
        <source>, once every file is read</source>
        <translation>, sobald jede Datei gelesen ist</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>MessageBoxPresenter</name>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>PlanExecutor</name>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 is now named %2 (%3)</source>
        <translation>%1 heißt jetzt %2 (%3)</translation>
    </message>
    <message>
        <source> Could not be put back: %1.</source>
        <translation> Nicht zurückbenannt werden konnte: %1.</translation>
    </message>
    <message>
        <source> The other rows of its cycle were left as they are: %1.</source>
        <translation> Die anderen Zeilen ihres Zyklus blieben unverändert: %1.</translation>
    </message>
    <message>
        <source> Rows that wait on it were left as they are: %1.</source>
        <translation> Zeilen, die auf sie warten, blieben unverändert: %1.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the record of the batch, which lets it be undone, could not be written (%1).</source>
        <translation>Es wurde nichts umbenannt: Die Aufzeichnung des Durchgangs, mit der er sich rückgängig machen lässt, konnte nicht geschrieben werden (%1).</translation>
    </message>
</context>
<context>
    <name>ProgramLauncher</name>
    <message>
        <source>The file %1 could not be opened: xdg-open could not be started.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: xdg-open konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Renames many files of one folder in one go. Started with two or more files, the
window lists just those files; otherwise it lists the current folder.</source>
        <translation>Benennt viele Dateien eines Ordners in einem Durchgang um. Mit zwei oder mehr Dateien
gestartet, listet das Fenster nur diese Dateien, sonst den aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A file to rename; two or more are listed instead of the
current folder. &quot;--&quot; ends the options, so a file named
like an option can follow it.</source>
        <translation>Eine umzubenennende Datei; zwei oder mehr werden statt
des aktuellen Ordners aufgelistet. „--“ beendet die
Optionen, danach darf eine Datei wie eine Option heißen.</translation>
    </message>
    <message>
        <source>[--] [FILE...]</source>
        <translation>[--] [DATEI...]</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.
</source>
        <translation>„tolvane --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>Usage: tolvane [options] [--] [FILE...]</source>
        <translation>Aufruf: tolvane [Optionen] [--] [DATEI...]</translation>
    </message>
</context>
<context>
    <name>RenameListModel</name>
    <message>
        <source>Old Name</source>
        <translation>Alter Name</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
</context>
<context>
    <name>RenameRow</name>
    <message>
        <source>The name is not valid text in this system&apos;s encoding, so it cannot be renamed safely.</source>
        <translation>Der Name ist in der Zeichenkodierung dieses Systems kein gültiger Text und kann daher nicht sicher umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>RowFields</name>
    <message>
        <source>The file&apos;s metadata is still being read.</source>
        <translation>Die Metadaten der Datei werden noch gelesen.</translation>
    </message>
</context>
<context>
    <name>RowRenamer</name>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>Error Renaming File</source>
        <translation>Fehler beim Umbenennen</translation>
    </message>
    <message>
        <source>Finished Renaming Files</source>
        <translation>Umbenennen der Dateien abgeschlossen</translation>
    </message>
    <message>
        <source>Rename status</source>
        <translation>Status des Umbenennens</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ScriptFolder</name>
    <message>
        <source>The private script folder %1 is not used: %2</source>
        <translation>Der private Skriptordner %1 wird nicht verwendet: %2</translation>
    </message>
    <message>
        <source>There is no folder for private files (is HOME set?).</source>
        <translation>Es gibt keinen Ordner für private Dateien (ist HOME gesetzt?).</translation>
    </message>
    <message>
        <source>it is a link, which could lead anywhere.</source>
        <translation>Er ist ein Link, der überallhin führen könnte.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>Er ist kein Ordner.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>Er gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>other users have access to it (mode %1, not 0700).</source>
        <translation>Andere Benutzer haben Zugriff darauf (Modus %1, nicht 0700).</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>Rename status</source>
        <translation>Status des Umbenennens</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2: %3</translation>
    </message>
    <message>
        <source>The renaming could not be started: %1 is missing or cannot be run.</source>
        <translation>Das Umbenennen konnte nicht gestartet werden: %1 fehlt oder kann nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>The renaming stopped before its end: %1 crashed.</source>
        <translation>Das Umbenennen brach vorzeitig ab: %1 ist abgestürzt.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit Status %2.</translation>
    </message>
    <message>
        <source>Finished renaming files!</source>
        <translation>Die Dateien wurden umbenannt!</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message>
        <source>It waits on %1, which could not be renamed.</source>
        <translation>Wartet auf %1, die nicht umbenannt werden konnte.</translation>
    </message>
    <message>
        <source>Its cycle was undone, since %1 could not be renamed.</source>
        <translation>Ihr Zyklus wurde rückgängig gemacht, da %1 nicht umbenannt werden konnte.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be renamed:</source>
        <translation>
            <numerusform>%n von %1 Dateien konnte nicht umbenannt werden:</numerusform>
            <numerusform>%n von %1 Dateien konnten nicht umbenannt werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 files were renamed before it stopped; &quot;Undo last renaming&quot; gives them their old names back.</source>
        <translation>%1 von %2 Dateien wurden vor dem Abbruch umbenannt; „Letzte Umbenennung rückgängig machen“ gibt ihnen ihre alten Namen zurück.</translation>
    </message>
    <message>
        <source>It was not carried out.</source>
        <translation>Sie wurde nicht ausgeführt.</translation>
    </message>
</context>
<context>
    <name>SearchReplace</name>
    <message>
        <source>Search and Replace Finished</source>
        <translation>Suchen und Ersetzen abgeschlossen</translation>
    </message>
    <message>
        <source>Search and Replace status</source>
        <translation>Status von Suchen und Ersetzen</translation>
    </message>
</context>
<context>
    <name>StartFolder</name>
    <message>
        <source>The folder %1 cannot be opened: its name is not valid text in this system&apos;s encoding, and the text it reads as could name another folder.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: Sein Name ist in der Zeichenkodierung dieses Systems kein gültiger Text, und der Text, als der er gelesen wird, könnte einen anderen Ordner bezeichnen.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>The first name does not name a file.</source>
        <translation>Der erste Name bezeichnet keine Datei.</translation>
    </message>
    <message>
        <source>The line is not valid text in this system&apos;s encoding, so its names cannot be used safely.</source>
        <translation>Die Zeile ist in der Zeichenkodierung dieses Systems kein gültiger Text, daher können ihre Namen nicht sicher verwendet werden.</translation>
    </message>
    <message>
        <source>A name has no closing double quote.</source>
        <translation>Einem Namen fehlt das schließende doppelte Anführungszeichen.</translation>
    </message>
    <message>
        <source>A closing double quote is followed by more text.</source>
        <translation>Auf ein schließendes doppeltes Anführungszeichen folgt weiterer Text.</translation>
    </message>
    <message>
        <source>A double quote stands inside a name.</source>
        <translation>Ein doppeltes Anführungszeichen steht mitten in einem Namen.</translation>
    </message>
    <message>
        <source>The line holds a NUL character.</source>
        <translation>Die Zeile enthält ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>Only RENAME and REN lines are carried out; this line is not.</source>
        <translation>Nur RENAME- und REN-Zeilen werden ausgeführt; diese Zeile nicht.</translation>
    </message>
    <message>
        <source>A RENAME line takes exactly two names.</source>
        <translation>Eine RENAME-Zeile braucht genau zwei Namen.</translation>
    </message>
    <message>
        <source>A file with that name already exists.</source>
        <translation>Eine Datei mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Zugriff verweigert.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Das Dateisystem ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>There is no space left on the device.</source>
        <translation>Auf dem Gerät ist kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>The disk quota is exhausted.</source>
        <translation>Das Speicherkontingent ist erschöpft.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>A folder stands in its place.</source>
        <translation>An seiner Stelle steht ein Ordner.</translation>
    </message>
    <message>
        <source>A part of the path is not a folder.</source>
        <translation>Ein Teil des Pfades ist kein Ordner.</translation>
    </message>
    <message>
        <source>The file is in use.</source>
        <translation>Die Datei wird gerade verwendet.</translation>
    </message>
    <message>
        <source>This file system cannot rename a file without the risk of replacing another one.</source>
        <translation>Dieses Dateisystem kann eine Datei nicht umbenennen, ohne zu riskieren, eine andere zu ersetzen.</translation>
    </message>
    <message>
        <source>An input/output error occurred.</source>
        <translation>Ein Ein-/Ausgabefehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The new name is empty.</source>
        <translation>Der neue Name ist leer.</translation>
    </message>
    <message>
        <source>The new name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Der neue Name darf nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>The new name holds &quot;/&quot;; a file is renamed within its own folder.</source>
        <translation>Der neue Name enthält „/“; eine Datei wird nur innerhalb ihres eigenen Ordners umbenannt.</translation>
    </message>
    <message>
        <source>The new name holds a NUL character.</source>
        <translation>Der neue Name enthält ein NUL-Zeichen.</translation>
    </message>
    <message>
        <source>The file at this name is not the one listed.</source>
        <translation>Die Datei unter diesem Namen ist nicht die aufgelistete.</translation>
    </message>
    <message>
        <source>The new name is longer than the file system allows (255 bytes).</source>
        <translation>Der neue Name ist länger, als das Dateisystem erlaubt (255 Bytes).</translation>
    </message>
</context>
<context>
    <name>TemplateFields</name>
    <message>
        <source># a digit of the counter, * the old name without its extension
&lt;taken&gt; date taken (photos), &lt;modified&gt; date modified,
&lt;date&gt; date taken, else modified; a date format may follow: &lt;taken:yyyyMMdd_HHmmss&gt;
&lt;camera&gt; camera model, &lt;width&gt; and &lt;height&gt; in pixels
&lt;artist&gt; &lt;album&gt; &lt;title&gt; &lt;year&gt; &lt;track&gt;, &lt;track:2&gt; padded to 2 digits (music tags)</source>
        <translation># eine Ziffer des Zählers, * der alte Name ohne Endung
&lt;taken&gt; Aufnahmedatum (Fotos), &lt;modified&gt; Änderungsdatum,
&lt;date&gt; Aufnahmedatum, sonst Änderungsdatum; ein Datumsformat kann folgen: &lt;taken:yyyyMMdd_HHmmss&gt;
&lt;camera&gt; Kameramodell, &lt;width&gt; und &lt;height&gt; in Pixeln
&lt;artist&gt; &lt;album&gt; &lt;title&gt; &lt;year&gt; &lt;track&gt;, &lt;track:2&gt; auf 2 Ziffern aufgefüllt (Musik-Tags)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Undo last renaming</source>
        <translation>Letzte Umbenennung rückgängig machen</translation>
    </message>
    <message>
        <source>Every file of the last renaming has its old name again.</source>
        <translation>Jede Datei der letzten Umbenennung hat wieder ihren alten Namen.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2: %3</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>und %1 weitere.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not go back to their old names:</source>
        <translation>
            <numerusform>%n von %1 Dateien konnte ihren alten Namen nicht zurückbekommen:</numerusform>
            <numerusform>%n von %1 Dateien konnten ihren alten Namen nicht zurückbekommen:</numerusform>
        </translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source> %1 stays named %2.</source>
        <translation> %1 heißt weiterhin %2.</translation>
    </message>
    <message>
        <source> The rest of its cycle was left as it is.</source>
        <translation> Der Rest ihres Zyklus blieb unverändert.</translation>
    </message>
</context>
</TS>
