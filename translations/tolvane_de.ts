<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Form1</name>
    <message>
        <source>Select conflicting rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last renaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the file of the last renaming its old name back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the %1 files of the last renaming their old names back?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
