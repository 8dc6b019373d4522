<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TfSudoku</name>
    <message numerus="yes">
        <source>All %n entries fit this puzzle;</source>
        <comment>the number of entries after the printed puzzle</comment>
        <translation>
            <numerusform>%n entry fits this puzzle;</numerusform>
            <numerusform>All %n entries fit this puzzle;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n squares to go.</source>
        <comment>the number of empty squares</comment>
        <translation>
            <numerusform>%n square to go.</numerusform>
            <numerusform>%n squares to go.</numerusform>
        </translation>
    </message>
</context>
</TS>
