<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchReport</name>
    <message>
        <source>Stopped. Files renamed: %1; rows not tried: %2.</source>
        <translation>Arrêté. Fichiers renommés&#xa0;: %1&#xa0;; lignes non essayées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Files that could not be renamed: %1</source>
        <translation>Fichiers qui n&apos;ont pas pu être renommés&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>BatchScript</name>
    <message>
        <source>The script was not written, and nothing was renamed: the names of these rows hold a double quote, a line break or a NUL character, which a script line cannot carry safely.</source>
        <translation>Le script n&apos;a pas été écrit et rien n&apos;a été renommé&#xa0;: les noms de ces lignes contiennent un guillemet double, un saut de ligne ou un caractère NUL, qu&apos;une ligne de script ne peut pas porter sans risque.</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>and %1 more rows.</source>
        <translation>et %1 lignes de plus.</translation>
    </message>
    <message>
        <source>These files got no line in the script:</source>
        <translation>Ces fichiers n&apos;ont reçu aucune ligne dans le script&#xa0;:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No script was written: %1 and every name from %2 to %3 in that folder are files that are not scripts of RENAME lines.</source>
        <translation>Aucun script n&apos;a été écrit&#xa0;: %1 et tous les noms de %2 à %3 dans ce dossier sont des fichiers qui ne sont pas des scripts de lignes RENAME.</translation>
    </message>
    <message>
        <source>%1 is not a script of RENAME lines, so it was left as it is; the script was written to %2 instead.</source>
        <translation>%1 n&apos;est pas un script de lignes RENAME&#xa0;; il a donc été laissé tel quel et le script a été écrit dans %2 à la place.</translation>
    </message>
</context>
<context>
    <name>ConflictCheck</name>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Another row renames the same file.</source>
        <translation>Une autre ligne renomme le même fichier.</translation>
    </message>
    <message>
        <source>Another row gets the same new name.</source>
        <translation>Une autre ligne reçoit le même nouveau nom.</translation>
    </message>
    <message>
        <source>A file of that name exists and no row moves it away.</source>
        <translation>Un fichier de ce nom existe déjà et aucune ligne ne le renomme.</translation>
    </message>
    <message>
        <source>Waits on row %1 (%2), which cannot be renamed.</source>
        <translation>Attend la ligne %1 (%2), qui ne peut pas être renommée.</translation>
    </message>
    <message>
        <source>The file is in %1, not in the listed folder.</source>
        <translation>Le fichier se trouve dans %1, et non dans le dossier affiché.</translation>
    </message>
    <message>
        <source>A script line cannot hold this name; the API(slow) method can rename it.</source>
        <translation>Une ligne de script ne peut pas contenir ce nom&#xa0;; la méthode «&#xa0;API (lent)&#xa0;» peut le renommer.</translation>
    </message>
</context>
<context>
    <name>FieldValue</name>
    <message>
        <source>The file&apos;s metadata cannot be read.</source>
        <translation>Les métadonnées du fichier ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>The file&apos;s modification time cannot be read.</source>
        <translation>La date de modification du fichier ne peut pas être lue.</translation>
    </message>
    <message>
        <source>No date taken in this file.</source>
        <translation>Ce fichier ne contient pas de date de prise de vue.</translation>
    </message>
    <message>
        <source>No camera model in this file.</source>
        <translation>Ce fichier ne contient pas de modèle d&apos;appareil photo.</translation>
    </message>
    <message>
        <source>No picture size in this file.</source>
        <translation>Ce fichier ne contient pas de taille d&apos;image.</translation>
    </message>
    <message>
        <source>No artist in this file&apos;s tags.</source>
        <translation>Les tags de ce fichier n&apos;indiquent pas d&apos;artiste.</translation>
    </message>
    <message>
        <source>No album in this file&apos;s tags.</source>
        <translation>Les tags de ce fichier n&apos;indiquent pas d&apos;album.</translation>
    </message>
    <message>
        <source>No title in this file&apos;s tags.</source>
        <translation>Les tags de ce fichier n&apos;indiquent pas de titre.</translation>
    </message>
    <message>
        <source>No year in this file&apos;s tags.</source>
        <translation>Les tags de ce fichier n&apos;indiquent pas d&apos;année.</translation>
    </message>
    <message>
        <source>No track number in this file&apos;s tags.</source>
        <translation>Les tags de ce fichier n&apos;indiquent pas de numéro de piste.</translation>
    </message>
</context>
<context>
    <name>FolderList</name>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
</context>
<context>
    <name>FolderPrefix</name>
    <message>
        <source>The file is in %1, not in the listed folder %2.</source>
        <translation>Le fichier se trouve dans %1, et non dans le dossier affiché %2.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Select conflicting rows</source>
        <translation>Sélectionner les lignes en conflit</translation>
    </message>
    <message>
        <source>Undo last renaming</source>
        <translation>Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>Give the file of the last renaming its old name back?</source>
        <translation>Rendre au fichier du dernier renommage son ancien nom&#xa0;?</translation>
    </message>
    <message>
        <source>Give the %1 files of the last renaming their old names back?</source>
        <translation>Rendre aux %1 fichiers du dernier renommage leurs anciens noms&#xa0;?</translation>
    </message>
    <message>
        <source>No Disk was found on drive %1</source>
        <translation>Aucun disque n&apos;a été trouvé dans le lecteur %1</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Search and Replace</source>
        <translation>Remplacement</translation>
    </message>
    <message>
        <source>Search String</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace String</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Specify a template to use for renaming files</source>
        <translation>Utiliser un modèle pour renommer les fichiers</translation>
    </message>
    <message>
        <source>* Use #&apos;s to specify positions used by numeric enumerator.</source>
        <translation>* Chaque # tient la place d&apos;un chiffre du compteur.</translation>
    </message>
    <message>
        <source>* Use * to insert original filename in pattern.</source>
        <translation>* Un * insère le nom d&apos;origine du fichier.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Start at:</source>
        <translation>Début&#xa0;:</translation>
    </message>
    <message>
        <source>Start number</source>
        <translation>Numéro de départ</translation>
    </message>
    <message>
        <source>Filename Case</source>
        <translation>Casse des noms</translation>
    </message>
    <message>
        <source>No change</source>
        <translation>Aucun changement</translation>
    </message>
    <message>
        <source>filename to lowercase</source>
        <translation>Nom en minuscules</translation>
    </message>
    <message>
        <source>extension to lowercase</source>
        <translation>Extension en minuscules</translation>
    </message>
    <message>
        <source>filename &amp; extension to lowercase</source>
        <translation>Nom et extension en minuscules</translation>
    </message>
    <message>
        <source>filename to UPPERCASE</source>
        <translation>Nom en MAJUSCULES</translation>
    </message>
    <message>
        <source>extension to UPPERCASE</source>
        <translation>Extension en MAJUSCULES</translation>
    </message>
    <message>
        <source>filename &amp; extension to UPPERCASE</source>
        <translation>Nom et extension en MAJUSCULES</translation>
    </message>
    <message>
        <source>capitalize initial letter</source>
        <translation>Initiale en majuscule</translation>
    </message>
    <message>
        <source>Old Name</source>
        <translation>Ancien nom</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Rename list</source>
        <translation>Liste à renommer</translation>
    </message>
    <message>
        <source>&amp;Batch File</source>
        <translation>&amp;Script</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>File Count:</source>
        <translation>Fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Espaces</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Inchangés</translation>
    </message>
    <message>
        <source>No Redundant</source>
        <translation>Sans doublons</translation>
    </message>
    <message>
        <source>No Space</source>
        <translation>Supprimés</translation>
    </message>
    <message>
        <source>Method </source>
        <translation>Méthode </translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>API(slow)</source>
        <translation>API (lent)</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The fields of 1 file are still being read. Rename once the progress bar is empty again.</source>
        <translation>Les champs d&apos;un fichier sont encore en cours de lecture. Renommez une fois la barre de progression de nouveau vide.</translation>
    </message>
    <message>
        <source>The fields of %1 files are still being read. Rename once the progress bar is empty again.</source>
        <translation>Les champs de %1 fichiers sont encore en cours de lecture. Renommez une fois la barre de progression de nouveau vide.</translation>
    </message>
    <message>
        <source>The window shows %1 instead.</source>
        <translation>La fenêtre affiche %1 à la place.</translation>
    </message>
    <message>
        <source>Tolvane</source>
        <translation>Tolvane</translation>
    </message>
    <message>
        <source>A renaming of %1 files in this folder stopped before its end. Finish it?

Yes gives every file its planned name, No gives every file its old name back.</source>
        <translation>Un renommage de %1 fichiers dans ce dossier s&apos;est arrêté avant la fin. Le terminer&#xa0;?

Oui donne à chaque fichier son nom prévu, Non rend à chaque fichier son ancien nom.</translation>
    </message>
    <message>
        <source>Unfinished renaming</source>
        <translation>Renommage inachevé</translation>
    </message>
    <message>
        <source>These files could not be moved and keep the names they have now:
%1</source>
        <translation>Ces fichiers n&apos;ont pas pu être déplacés et gardent leur nom actuel&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Rename status</source>
        <translation>État du renommage</translation>
    </message>
    <message>
        <source>Some names cannot be written as script lines; &quot;Undo last renaming&quot; in the window holds this batch.</source>
        <translation>Certains noms ne peuvent pas être écrits en lignes de script&#xa0;; «&#xa0;Annuler le dernier renommage&#xa0;» dans la fenêtre conserve ce lot.</translation>
    </message>
    <message>
        <source>Order rows by</source>
        <translation>Ordonner les lignes par</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Move selected rows up</source>
        <translation>Monter les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Move selected rows down</source>
        <translation>Descendre les lignes sélectionnées</translation>
    </message>
    <message>
        <source>Rows ordered by date taken (files without one by their modification time)</source>
        <translation>Lignes ordonnées par date de prise de vue (les fichiers sans date par leur date de modification)</translation>
    </message>
    <message>
        <source>Rows ordered by modification time</source>
        <translation>Lignes ordonnées par date de modification</translation>
    </message>
    <message>
        <source>Rows ordered by size</source>
        <translation>Lignes ordonnées par taille</translation>
    </message>
    <message>
        <source>Rows in the order set by hand (Ctrl+Up, Ctrl+Down)</source>
        <translation>Lignes dans l&apos;ordre fixé à la main (Ctrl+Haut, Ctrl+Bas)</translation>
    </message>
    <message>
        <source>, once every file is read</source>
        <translation>, une fois chaque fichier lu</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>MessageBoxPresenter</name>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>PlanExecutor</name>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>%1 is now named %2 (%3)</source>
        <translation>%1 s&apos;appelle maintenant %2 (%3)</translation>
    </message>
    <message>
        <source> Could not be put back: %1.</source>
        <translation> N&apos;ont pas pu reprendre leur nom&#xa0;: %1.</translation>
    </message>
    <message>
        <source> The other rows of its cycle were left as they are: %1.</source>
        <translation> Les autres lignes de son cycle sont restées telles quelles&#xa0;: %1.</translation>
    </message>
    <message>
        <source> Rows that wait on it were left as they are: %1.</source>
        <translation> Les lignes qui l&apos;attendent sont restées telles quelles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing was renamed: the record of the batch, which lets it be undone, could not be written (%1).</source>
        <translation>Rien n&apos;a été renommé&#xa0;: l&apos;enregistrement du lot, qui permet de l&apos;annuler, n&apos;a pas pu être écrit (%1).</translation>
    </message>
</context>
<context>
    <name>ProgramLauncher</name>
    <message>
        <source>The file %1 could not be opened: xdg-open could not be started.</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert&#xa0;: xdg-open n&apos;a pas pu être lancé.</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>Renames many files of one folder in one go. Started with two or more files, the
window lists just those files; otherwise it lists the current folder.</source>
        <translation>Renomme en une fois de nombreux fichiers d&apos;un dossier. Lancée avec deux fichiers ou plus,
la fenêtre n&apos;affiche que ces fichiers&#xa0;; sinon, elle affiche le dossier courant.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A file to rename; two or more are listed instead of the
current folder. &quot;--&quot; ends the options, so a file named
like an option can follow it.</source>
        <translation>Un fichier à renommer&#xa0;; à partir de deux, ils sont affichés
à la place du dossier courant. «&#xa0;--&#xa0;» termine les options&#xa0;;
un fichier nommé comme une option peut alors suivre.</translation>
    </message>
    <message>
        <source>[--] [FILE...]</source>
        <translation>[--] [FICHIER...]</translation>
    </message>
    <message>
        <source>Try &apos;tolvane --help&apos; for more information.
</source>
        <translation>Essayez «&#xa0;tolvane --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Usage: tolvane [options] [--] [FILE...]</source>
        <translation>Utilisation&#xa0;: tolvane [options] [--] [FICHIER...]</translation>
    </message>
</context>
<context>
    <name>RenameListModel</name>
    <message>
        <source>Old Name</source>
        <translation>Ancien nom</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
</context>
<context>
    <name>RenameRow</name>
    <message>
        <source>The name is not valid text in this system&apos;s encoding, so it cannot be renamed safely.</source>
        <translation>Le nom n&apos;est pas un texte valide dans l&apos;encodage de ce système&#xa0;; il ne peut donc pas être renommé sans risque.</translation>
    </message>
</context>
<context>
    <name>RowFields</name>
    <message>
        <source>The file&apos;s metadata is still being read.</source>
        <translation>Les métadonnées du fichier sont encore en cours de lecture.</translation>
    </message>
</context>
<context>
    <name>RowRenamer</name>
    <message>
        <source>Cannot rename %1 to %2: %3</source>
        <translation>Impossible de renommer %1 en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Error Renaming File</source>
        <translation>Erreur de renommage</translation>
    </message>
    <message>
        <source>Finished Renaming Files</source>
        <translation>Renommage des fichiers terminé</translation>
    </message>
    <message>
        <source>Rename status</source>
        <translation>État du renommage</translation>
    </message>
</context>
<context>
    <name>SafeFileWriter</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ScriptFolder</name>
    <message>
        <source>The private script folder %1 is not used: %2</source>
        <translation>Le dossier privé des scripts %1 n&apos;est pas utilisé&#xa0;: %2</translation>
    </message>
    <message>
        <source>There is no folder for private files (is HOME set?).</source>
        <translation>Il n&apos;y a pas de dossier pour les fichiers privés (HOME est-il défini&#xa0;?).</translation>
    </message>
    <message>
        <source>it is a link, which could lead anywhere.</source>
        <translation>c&apos;est un lien, qui pourrait mener n&apos;importe où.</translation>
    </message>
    <message>
        <source>it is not a folder.</source>
        <translation>ce n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>il appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>other users have access to it (mode %1, not 0700).</source>
        <translation>d&apos;autres utilisateurs y ont accès (mode %1, et non 0700).</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>Rename status</source>
        <translation>État du renommage</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The renaming could not be started: %1 is missing or cannot be run.</source>
        <translation>Le renommage n&apos;a pas pu démarrer&#xa0;: %1 est absent ou ne peut pas être exécuté.</translation>
    </message>
    <message>
        <source>The renaming stopped before its end: %1 crashed.</source>
        <translation>Le renommage s&apos;est arrêté avant la fin&#xa0;: %1 a planté.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s&apos;est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>Finished renaming files!</source>
        <translation>Les fichiers ont été renommés&#xa0;!</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message>
        <source>It waits on %1, which could not be renamed.</source>
        <translation>Attend %1, qui n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Its cycle was undone, since %1 could not be renamed.</source>
        <translation>Son cycle a été annulé, car %1 n&apos;a pas pu être renommé.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not be renamed:</source>
        <translation>
            <numerusform>%n fichier sur %1 n&apos;a pas pu être renommé&#xa0;:</numerusform>
            <numerusform>%n fichiers sur %1 n&apos;ont pas pu être renommés&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 files were renamed before it stopped; &quot;Undo last renaming&quot; gives them their old names back.</source>
        <translation>%1 fichiers sur %2 ont été renommés avant l&apos;arrêt&#xa0;; «&#xa0;Annuler le dernier renommage&#xa0;» leur rend leurs anciens noms.</translation>
    </message>
    <message>
        <source>It was not carried out.</source>
        <translation>Elle n&apos;a pas été exécutée.</translation>
    </message>
</context>
<context>
    <name>SearchReplace</name>
    <message>
        <source>Search and Replace Finished</source>
        <translation>Rechercher et remplacer terminé</translation>
    </message>
    <message>
        <source>Search and Replace status</source>
        <translation>État de Rechercher et remplacer</translation>
    </message>
</context>
<context>
    <name>StartFolder</name>
    <message>
        <source>The folder %1 cannot be opened: its name is not valid text in this system&apos;s encoding, and the text it reads as could name another folder.</source>
        <translation>Le dossier %1 ne peut pas être ouvert&#xa0;: son nom n&apos;est pas un texte valide dans l&apos;encodage de ce système, et le texte sous lequel il se lit pourrait désigner un autre dossier.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>The first name does not name a file.</source>
        <translation>Le premier nom ne désigne pas un fichier.</translation>
    </message>
    <message>
        <source>The line is not valid text in this system&apos;s encoding, so its names cannot be used safely.</source>
        <translation>La ligne n&apos;est pas un texte valide dans l&apos;encodage de ce système&#xa0;; ses noms ne peuvent donc pas être utilisés sans risque.</translation>
    </message>
    <message>
        <source>A name has no closing double quote.</source>
        <translation>Il manque le guillemet double fermant d&apos;un nom.</translation>
    </message>
    <message>
        <source>A closing double quote is followed by more text.</source>
        <translation>Un guillemet double fermant est suivi d&apos;autre texte.</translation>
    </message>
    <message>
        <source>A double quote stands inside a name.</source>
        <translation>Un guillemet double se trouve à l&apos;intérieur d&apos;un nom.</translation>
    </message>
    <message>
        <source>The line holds a NUL character.</source>
        <translation>La ligne contient un caractère NUL.</translation>
    </message>
    <message>
        <source>Only RENAME and REN lines are carried out; this line is not.</source>
        <translation>Seules les lignes RENAME et REN sont exécutées&#xa0;; celle-ci ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>A RENAME line takes exactly two names.</source>
        <translation>Une ligne RENAME prend exactement deux noms.</translation>
    </message>
    <message>
        <source>A file with that name already exists.</source>
        <translation>Un fichier portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>The file system is read-only.</source>
        <translation>Le système de fichiers est en lecture seule.</translation>
    </message>
    <message>
        <source>There is no space left on the device.</source>
        <translation>Il n&apos;y a plus de place sur le périphérique.</translation>
    </message>
    <message>
        <source>The disk quota is exhausted.</source>
        <translation>Le quota de disque est épuisé.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>A folder stands in its place.</source>
        <translation>Un dossier se trouve à sa place.</translation>
    </message>
    <message>
        <source>A part of the path is not a folder.</source>
        <translation>Une partie du chemin n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The file is in use.</source>
        <translation>Le fichier est en cours d&apos;utilisation.</translation>
    </message>
    <message>
        <source>This file system cannot rename a file without the risk of replacing another one.</source>
        <translation>Ce système de fichiers ne peut pas renommer un fichier sans risquer d&apos;en remplacer un autre.</translation>
    </message>
    <message>
        <source>An input/output error occurred.</source>
        <translation>Une erreur d&apos;entrée/sortie s&apos;est produite.</translation>
    </message>
    <message>
        <source>The new name is empty.</source>
        <translation>Le nouveau nom est vide.</translation>
    </message>
    <message>
        <source>The new name cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Le nouveau nom ne peut pas être «&#xa0;.&#xa0;» ni «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>The new name holds &quot;/&quot;; a file is renamed within its own folder.</source>
        <translation>Le nouveau nom contient «&#xa0;/&#xa0;»&#xa0;; un fichier est renommé dans son propre dossier.</translation>
    </message>
    <message>
        <source>The new name holds a NUL character.</source>
        <translation>Le nouveau nom contient un caractère NUL.</translation>
    </message>
    <message>
        <source>The file at this name is not the one listed.</source>
        <translation>Le fichier portant ce nom n&apos;est pas celui de la liste.</translation>
    </message>
    <message>
        <source>The new name is longer than the file system allows (255 bytes).</source>
        <translation>Le nouveau nom est plus long que ce que permet le système de fichiers (255 octets).</translation>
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
        <translation># un chiffre du compteur, * l&apos;ancien nom sans son extension
&lt;taken&gt; date de prise de vue (photos), &lt;modified&gt; date de modification,
&lt;date&gt; date de prise de vue, sinon de modification&#xa0;; un format de date peut suivre&#xa0;: &lt;taken:yyyyMMdd_HHmmss&gt;
&lt;camera&gt; modèle d&apos;appareil photo, &lt;width&gt; et &lt;height&gt; en pixels
&lt;artist&gt; &lt;album&gt; &lt;title&gt; &lt;year&gt; &lt;track&gt;, &lt;track:2&gt; complété à 2 chiffres (tags musicaux)</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>Undo last renaming</source>
        <translation>Annuler le dernier renommage</translation>
    </message>
    <message>
        <source>Every file of the last renaming has its old name again.</source>
        <translation>Chaque fichier du dernier renommage a retrouvé son ancien nom.</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3</source>
        <translation>%1 -&gt; %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>and %1 more.</source>
        <translation>et %1 de plus.</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 files could not go back to their old names:</source>
        <translation>
            <numerusform>%n fichier sur %1 n&apos;a pas pu reprendre son ancien nom&#xa0;:</numerusform>
            <numerusform>%n fichiers sur %1 n&apos;ont pas pu reprendre leur ancien nom&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source> %1 stays named %2.</source>
        <translation> %1 garde le nom %2.</translation>
    </message>
    <message>
        <source> The rest of its cycle was left as it is.</source>
        <translation> Le reste de son cycle est resté tel quel.</translation>
    </message>
</context>
</TS>
