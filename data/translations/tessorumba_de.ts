<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>turned a quarter turn clockwise</source>
        <translation>eine Vierteldrehung im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>turned half round</source>
        <translation>um eine halbe Drehung gedreht</translation>
    </message>
    <message>
        <source>turned a quarter turn anticlockwise</source>
        <translation>eine Vierteldrehung gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>gespiegelt</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>wie es kommt</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>%1 of %2 cells covered.</source>
        <translation>%1 von %2 Feldern bedeckt.</translation>
    </message>
    <message>
        <source>No pieces here.</source>
        <translation>Hier liegen keine Teile.</translation>
    </message>
    <message>
        <source>Pieces here: %1.</source>
        <translation>Hier liegen: %1.</translation>
    </message>
    <message>
        <source>Carrying the %1 piece, %2.</source>
        <translation>Sie tragen das Teil %1, %2.</translation>
    </message>
    <message>
        <source>Over column %1, row %2: it fits there.</source>
        <translation>Über Spalte %1, Zeile %2: dort passt es.</translation>
    </message>
    <message>
        <source>Over column %1, row %2: it does not fit there.</source>
        <translation>Über Spalte %1, Zeile %2: dort passt es nicht.</translation>
    </message>
    <message>
        <source>Marked: the %1 piece at column %2, row %3.</source>
        <translation>Markiert: das Teil %1 in Spalte %2, Zeile %3.</translation>
    </message>
    <message>
        <source>Hint: look at the cell at column %1, row %2.</source>
        <translation>Tipp: Sehen Sie sich das Feld in Spalte %1, Zeile %2 an.</translation>
    </message>
    <message>
        <source>Hint: a piece belongs at column %1, row %2.</source>
        <translation>Tipp: In Spalte %1, Zeile %2 gehört ein Teil hin.</translation>
    </message>
    <message>
        <source>Hint: the %1 piece at column %2, row %3 has to go.</source>
        <translation>Tipp: Das Teil %1 in Spalte %2, Zeile %3 muss weg.</translation>
    </message>
    <message>
        <source>Hint: take the %1 piece.</source>
        <translation>Tipp: Nehmen Sie das Teil %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>No puzzle.</source>
        <translation>Kein Puzzle.</translation>
    </message>
</context>
<context>
    <name>EditorFileDialog</name>
    <message>
        <source>Open Puzzle</source>
        <translation>Puzzle öffnen</translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation>Pentomino-Puzzles (*.pzl)|*.pzl</translation>
    </message>
</context>
<context>
    <name>FillRunner</name>
    <message>
        <source>The figure has no cells yet: paint some first.</source>
        <translation>Die Figur hat noch keine Felder: Malen Sie zuerst welche.</translation>
    </message>
    <message numerus="yes">
        <source>The figure has %n cells; pentominoes cover a multiple of 5.</source>
        <translation>
            <numerusform>Die Figur hat %n Feld; Pentominos bedecken ein Vielfaches von 5.</numerusform>
            <numerusform>Die Figur hat %n Felder; Pentominos bedecken ein Vielfaches von 5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A part of %n cells is cut off from the rest; every part needs a multiple of 5 cells.</source>
        <translation>
            <numerusform>Ein Bereich aus %n Feld ist vom Rest abgeschnitten; jeder Bereich braucht ein Vielfaches von 5 Feldern.</numerusform>
            <numerusform>Ein Bereich aus %n Feldern ist vom Rest abgeschnitten; jeder Bereich braucht ein Vielfaches von 5 Feldern.</numerusform>
        </translation>
    </message>
    <message>
        <source>The figure needs %1 pieces; a puzzle holds at most %2.</source>
        <translation>Die Figur braucht %1 Teile; ein Puzzle fasst höchstens %2.</translation>
    </message>
    <message>
        <source>No covering by pentominoes exists for this figure.</source>
        <translation>Für diese Figur gibt es keine Bedeckung mit Pentominos.</translation>
    </message>
    <message>
        <source>No covering was found in time; try a simpler figure.</source>
        <translation>In der Zeit wurde keine Bedeckung gefunden; versuchen Sie eine einfachere Figur.</translation>
    </message>
    <message>
        <source>Fill: looking for a covering...</source>
        <translation>Füllen: suche eine Bedeckung...</translation>
    </message>
</context>
<context>
    <name>PENTOWINDOW</name>
    <message>
        <source>Cannot read the texture sheet %1: %2</source>
        <translation>Die Texturtafel %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to rotate?</source>
        <translation>Im einfachen Modus müssen die Pentominos nicht gedreht oder gespiegelt werden.  Wollen Sie wirklich drehen?</translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to flip?</source>
        <translation>Im einfachen Modus müssen die Pentominos nicht gedreht oder gespiegelt werden.  Wollen Sie wirklich spiegeln?</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Puzzle of the day %1 (%2)</source>
        <translation>Puzzle des Tages %1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <comment>what the figure shows, the seed, the grade</comment>
        <translation>%1 %2 (%3)</translation>
    </message>
</context>
<context>
    <name>basKelvoEMail</name>
    <message>
        <source>%1 was unable to perform the requested function.</source>
        <translation>%1 konnte die gewünschte Funktion nicht ausführen.</translation>
    </message>
    <message>
        <source>You can contact Kelvo Software on the web at: </source>
        <translation>Sie erreichen Kelvo Software im Internet unter: </translation>
    </message>
    <message>
        <source>Or you can write to us at:</source>
        <translation>Oder schreiben Sie uns an:</translation>
    </message>
</context>
<context>
    <name>basStartup</name>
    <message>
        <source>The picture of the pieces&apos; tiles is missing or cannot be read:
%1
(%2)

Puzzles cannot be shown without it. Installing TessoRumba again brings it back.</source>
        <translation>Das Bild mit den Kacheln der Teile fehlt oder kann nicht gelesen werden:
%1
(%2)

Ohne es lassen sich keine Puzzles zeigen. TessoRumba erneut zu installieren bringt es zurück.</translation>
    </message>
</context>
<context>
    <name>basTiles</name>
    <message>
        <source>File does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba Puzzle file.</source>
        <translation>Dies ist keine gültige TessoRumba-Puzzledatei.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation>Dies ist kein gültiges TessoRumba-Puzzle.</translation>
    </message>
    <message>
        <source>You cannot edit the standard TessoRumba puzzles.</source>
        <translation>Die Standardpuzzles von TessoRumba können Sie nicht bearbeiten.</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>The pieces of this puzzle do not fit on the piece panel.</source>
        <translation>Die Teile dieses Puzzles passen nicht auf die Teileleiste.</translation>
    </message>
    <message>
        <source>The puzzle window could not be opened.</source>
        <translation>Das Puzzlefenster konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Blue Circle</source>
        <translation>Blauer Kreis</translation>
    </message>
    <message>
        <source>Mossy&apos;s Critter</source>
        <translation>Mossys Tierchen</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Lächeln</translation>
    </message>
    <message>
        <source>Coffee Cup</source>
        <translation>Kaffeetasse</translation>
    </message>
    <message>
        <source>Tiny Triangle</source>
        <translation>Winziges Dreieck</translation>
    </message>
    <message>
        <source>Tiny Box</source>
        <translation>Winzige Kiste</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>Donut</translation>
    </message>
    <message>
        <source>Pentomino Y</source>
        <translation>Pentomino Y</translation>
    </message>
    <message>
        <source>Pentomino I</source>
        <translation>Pentomino I</translation>
    </message>
    <message>
        <source>Pentomino L</source>
        <translation>Pentomino L</translation>
    </message>
    <message>
        <source>Pentomino W</source>
        <translation>Pentomino W</translation>
    </message>
    <message>
        <source>Pentomino Z</source>
        <translation>Pentomino Z</translation>
    </message>
    <message>
        <source>Pentomino P</source>
        <translation>Pentomino P</translation>
    </message>
    <message>
        <source>Pentomino N</source>
        <translation>Pentomino N</translation>
    </message>
    <message>
        <source>Pentomino U</source>
        <translation>Pentomino U</translation>
    </message>
    <message>
        <source>Pentomino T</source>
        <translation>Pentomino T</translation>
    </message>
    <message>
        <source>Medium Triangle</source>
        <translation>Mittleres Dreieck</translation>
    </message>
    <message>
        <source>Medium Box</source>
        <translation>Mittlere Kiste</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Pento</source>
        <translation>Pento</translation>
    </message>
    <message>
        <source>Rumba</source>
        <translation>Rumba</translation>
    </message>
    <message>
        <source>Large Box</source>
        <translation>Große Kiste</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Gesicht</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Large Triangle</source>
        <translation>Großes Dreieck</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Flugzeug</translation>
    </message>
    <message>
        <source>Pentomino V</source>
        <translation>Pentomino V</translation>
    </message>
    <message>
        <source>Pentomino F</source>
        <translation>Pentomino F</translation>
    </message>
    <message>
        <source>Pentomino X</source>
        <translation>Pentomino X</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Christmas Tree</source>
        <translation>Tanne</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>A pentomino puzzle game. With a puzzle file, lays it out for play.</source>
        <translation>Ein Pentomino-Puzzlespiel. Mit einer Puzzledatei legt es diese zum Spielen aus.</translation>
    </message>
    <message>
        <source>Open the puzzle in the puzzle editor.</source>
        <translation>Öffnet das Puzzle im Puzzle-Editor.</translation>
    </message>
    <message>
        <source>A puzzle file (.pzl).</source>
        <translation>Eine Puzzledatei (.pzl).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
    <message>
        <source>Only one puzzle file can be opened at a time.</source>
        <translation>Es lässt sich nur eine Puzzledatei auf einmal öffnen.</translation>
    </message>
</context>
<context>
    <name>editor_analysis</name>
    <message>
        <source>Cells: %1   Pieces: %2</source>
        <translation>Felder: %1   Teile: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cells not covered yet: Fill covers them.</source>
        <translation>
            <numerusform>%n Feld noch nicht bedeckt: „Füllen“ bedeckt es.</numerusform>
            <numerusform>%n Felder noch nicht bedeckt: „Füllen“ bedeckt sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions: none yet</source>
        <translation>Lösungen: noch keine</translation>
    </message>
    <message>
        <source>Solutions: counting... %1 so far</source>
        <translation>Lösungen: zähle... bisher %1</translation>
    </message>
    <message>
        <source>Solutions: counting...</source>
        <translation>Lösungen: zähle...</translation>
    </message>
    <message>
        <source>Solutions: more than %1</source>
        <translation>Lösungen: mehr als %1</translation>
    </message>
    <message>
        <source>Solutions: 1, unique</source>
        <translation>Lösungen: 1, eindeutig</translation>
    </message>
    <message>
        <source>Solutions: %1</source>
        <translation>Lösungen: %1</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Schwierigkeit: %1</translation>
    </message>
</context>
<context>
    <name>file_lock</name>
    <message>
        <source>another game is still saving its progress</source>
        <translation>ein anderes Spiel speichert noch seinen Fortschritt</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>die Datei konnte nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>file_system</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cover the figure with pieces first, by hand or with Fill.</source>
        <translation>Bedecken Sie die Figur zuerst mit Teilen, von Hand oder mit „Füllen“.</translation>
    </message>
    <message>
        <source>These pieces cover this figure in only one way.</source>
        <translation>Diese Teile bedecken diese Figur auf nur eine Weise.</translation>
    </message>
    <message>
        <source>No other solution was found for these pieces.</source>
        <translation>Für diese Teile wurde keine andere Lösung gefunden.</translation>
    </message>
    <message>
        <source>P&amp;uzzle</source>
        <translation>&amp;Puzzle</translation>
    </message>
    <message>
        <source>Show &amp;another solution</source>
        <translation>&amp;Andere Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;Draw figure</source>
        <translation>Figur &amp;zeichnen</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Drawing: clicks paint or erase cells; erasing removes pieces too.</source>
        <translation>Zeichnen: Klicks malen oder löschen Felder; Löschen entfernt auch Teile.</translation>
    </message>
    <message>
        <source>The current file has changed.
Do you want to save your changes?</source>
        <translation>Die aktuelle Datei wurde geändert.
Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>The puzzle can only contain 15 pieces.</source>
        <translation>Das Puzzle kann nur 15 Teile enthalten.</translation>
    </message>
    <message>
        <source>Move the figure up</source>
        <translation>Die Figur nach oben schieben</translation>
    </message>
    <message>
        <source>Move the figure left</source>
        <translation>Die Figur nach links schieben</translation>
    </message>
    <message>
        <source>Move the figure right</source>
        <translation>Die Figur nach rechts schieben</translation>
    </message>
    <message>
        <source>Move the figure down</source>
        <translation>Die Figur nach unten schieben</translation>
    </message>
    <message>
        <source>Throw away the piece you are carrying</source>
        <translation>Das getragene Teil wegwerfen</translation>
    </message>
    <message>
        <source>TessoRumba - Edit Mode</source>
        <translation>TessoRumba - Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Play...</source>
        <translation>S&amp;pielen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;How to create puzzles...</source>
        <translation>&amp;Wie man Puzzles erstellt...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Take a new %1 piece</source>
        <translation>Ein neues %1-Teil nehmen</translation>
    </message>
    <message>
        <source>Pieces cover %1 of the %2 cells of this drawing, and a puzzle file keeps only the covered cells.

Yes: Fill the figure with pieces, then save.
No: save only the covered part.
Cancel: do not save.</source>
        <translation>Teile bedecken %1 der %2 Felder dieser Zeichnung, und eine Puzzledatei behält nur die bedeckten Felder.

Ja: Die Figur mit Teilen füllen, dann speichern.
Nein: Nur den bedeckten Bereich speichern.
Abbrechen: Nicht speichern.</translation>
    </message>
    <message>
        <source>The puzzle was not saved.</source>
        <translation>Das Puzzle wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 piece</source>
        <translation>Teil %1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <source>Puzzle field</source>
        <translation>Puzzlefeld</translation>
    </message>
</context>
<context>
    <name>frmFinished</name>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Congratulations!  You have solved the puzzle! </source>
        <translation>Glückwunsch!  Sie haben das Puzzle gelöst! </translation>
    </message>
    <message>
        <source>Please choose an option below.</source>
        <translation>Bitte wählen Sie unten eine Möglichkeit.</translation>
    </message>
    <message>
        <source>Redo this puzzle</source>
        <translation>Dieses Puzzle wiederholen</translation>
    </message>
    <message>
        <source>Another puzzle</source>
        <translation>Ein anderes Puzzle</translation>
    </message>
    <message>
        <source>Create/edit puzzles</source>
        <translation>Puzzle-Editor</translation>
    </message>
    <message>
        <source>Exit TessoRumba</source>
        <translation>TessoRumba beenden</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>Press N for the next unsolved puzzle.</source>
        <translation>Drücken Sie N für das nächste ungelöste Puzzle.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Select puzzle...</source>
        <translation>Puzzle &amp;wählen...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>Be&amp;arbeiten...</translation>
    </message>
    <message>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Fortschritt zurücksetzen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Sound &amp;on</source>
        <translation>Ton &amp;an</translation>
    </message>
    <message>
        <source>Sound o&amp;ff</source>
        <translation>Ton a&amp;us</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;How to solve puzzles...</source>
        <translation>&amp;Wie man Puzzles löst...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Tasten...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Puzzle öffnen</translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation>Pentomino-Puzzles (*.pzl)|*.pzl</translation>
    </message>
    <message>
        <source>These pieces cannot all stay where they are.</source>
        <translation>Diese Teile können nicht alle bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>This position is too hard to check; take a piece off and ask again.</source>
        <translation>Diese Stellung ist zu schwer zu prüfen; nehmen Sie ein Teil weg und fragen Sie noch einmal.</translation>
    </message>
    <message>
        <source>&amp;Carry to the other board</source>
        <translation>Zum anderen Brett &amp;tragen</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <translation>Ihr Fortschritt konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Forget every solved puzzle, every solution found and every best time?</source>
        <translation>Alle gelösten Puzzles, alle gefundenen Lösungen und alle Bestzeiten vergessen?</translation>
    </message>
    <message>
        <source>The progress could not be reset: %1</source>
        <translation>Der Fortschritt konnte nicht zurückgesetzt werden: %1</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Figure: %1</source>
        <translation>Figur: %1</translation>
    </message>
    <message>
        <source>&amp;Next unsolved puzzle</source>
        <translation>&amp;Nächstes ungelöstes Puzzle</translation>
    </message>
    <message>
        <source>You have solved every puzzle. Choose one to solve again, or create your own.</source>
        <translation>Sie haben jedes Puzzle gelöst. Wählen Sie eines, um es noch einmal zu lösen, oder erstellen Sie Ihr eigenes.</translation>
    </message>
    <message>
        <source>This is the last puzzle you have not solved yet.</source>
        <translation>Dies ist das letzte Puzzle, das Sie noch nicht gelöst haben.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Status line</source>
        <translation>&amp;Statuszeile</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 Tipp</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Tipps</translation>
    </message>
    <message>
        <source>1 piece left</source>
        <translation>1 Teil übrig</translation>
    </message>
    <message>
        <source>%1 pieces left</source>
        <translation>%1 Teile übrig</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Please select a puzzle.</source>
        <translation>Bitte wählen Sie ein Puzzle.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation>Dies ist kein gültiges TessoRumba-Puzzle.</translation>
    </message>
    <message>
        <source>Select TessoRumba Puzzle</source>
        <translation>TessoRumba-Puzzle wählen</translation>
    </message>
    <message>
        <source>Create puzzles</source>
        <translation>Puzzles erstellen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>Puzzle of the &amp;day</source>
        <translation>Puzzle des &amp;Tages</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle of this grade, the same for every player</source>
        <translation>Das heutige Puzzle dieser Stufe, für alle Spieler dasselbe</translation>
    </message>
    <message>
        <source>&amp;New puzzle...</source>
        <translation>&amp;Neues Puzzle...</translation>
    </message>
    <message>
        <source>A puzzle made for you now, of this grade</source>
        <translation>Ein Puzzle dieser Stufe, eben für Sie gemacht</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>Making a puzzle...</source>
        <translation>Das Puzzle entsteht...</translation>
    </message>
    <message>
        <source>No puzzle of this grade turned up this time. Please try again.</source>
        <translation>Diesmal hat sich kein Puzzle dieser Stufe ergeben. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The puzzle could not be made: %1</source>
        <translation>Das Puzzle konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The puzzle could not be kept in your puzzle folder, so it was not opened.

%1</source>
        <translation>Das Puzzle konnte nicht in Ihrem Puzzle-Ordner abgelegt werden und wurde daher nicht geöffnet.

%1</translation>
    </message>
    <message>
        <source>Puzzle levels</source>
        <translation>Puzzle-Stufen</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>Puzzles: %1</translation>
    </message>
    <message>
        <source>The pieces come turned the right way.</source>
        <translation>Die Teile kommen schon richtig gedreht.</translation>
    </message>
    <message>
        <source>Opens a puzzle file from anywhere.</source>
        <translation>Öffnet eine Puzzle-Datei von beliebigem Ort.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Copyright © 2026 Kelvo Software</source>
        <translation>Copyright © 2026 Kelvo Software</translation>
    </message>
    <message>
        <source>Visit us</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Email us</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A tower of pentominoes under a starry sky</source>
        <translation>Ein Turm aus Pentominos unter einem Sternenhimmel</translation>
    </message>
    <message>
        <source>Opens the TessoRumba web site in your browser.</source>
        <translation>Öffnet die Website von TessoRumba in Ihrem Browser.</translation>
    </message>
    <message>
        <source>Writes an email to TessoRumba&apos;s support.</source>
        <translation>Schreibt eine E-Mail an den Support von TessoRumba.</translation>
    </message>
    <message>
        <source>Opens the puzzle editor.</source>
        <translation>Öffnet den Puzzle-Editor.</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>Starts the game.</source>
        <translation>Startet das Spiel.</translation>
    </message>
</context>
<context>
    <name>help_requests</name>
    <message>
        <source>The help viewer is not available.</source>
        <translation>Der Hilfebetrachter ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>Die Hilfe konnte nicht angezeigt werden.</translation>
    </message>
</context>
<context>
    <name>new_puzzle_file</name>
    <message>
        <source>another game is still saving a puzzle here</source>
        <translation>ein anderes Spiel speichert hier gerade ein Puzzle</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>die Datei konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>this is a link to another file</source>
        <translation>dies ist eine Verknüpfung zu einer anderen Datei</translation>
    </message>
    <message>
        <source>every name like this one is taken</source>
        <translation>jeder Name dieser Art ist schon vergeben</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Topic not found</source>
        <translation>Thema nicht gefunden</translation>
    </message>
    <message>
        <source>The help topic you asked for could not be found.</source>
        <translation>Das gewünschte Hilfethema wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The Contents button leads to the start page of the help; if that is missing too, the help book was not installed with the game.</source>
        <translation>Die Schaltfläche „Inhalt“ führt zur Startseite der Hilfe; fehlt auch diese, wurde das Hilfebuch nicht mit dem Spiel installiert.</translation>
    </message>
    <message>
        <source>No help book was named.</source>
        <translation>Es wurde kein Hilfebuch angegeben.</translation>
    </message>
    <message>
        <source>There is no help topic number %1.</source>
        <translation>Es gibt kein Hilfethema Nummer %1.</translation>
    </message>
    <message>
        <source>The page &lt;code&gt;%1&lt;/code&gt; does not exist.</source>
        <translation>Die Seite &lt;code&gt;%1&lt;/code&gt; existiert nicht.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Unknown help command %1.</source>
        <translation>Unbekannter Hilfebefehl %1.</translation>
    </message>
    <message>
        <source>The help window needs the program&apos;s window system, which is not running.</source>
        <translation>Das Hilfefenster braucht das Fenstersystem des Programms, und das läuft nicht.</translation>
    </message>
</context>
<context>
    <name>position_store</name>
    <message>
        <source>this is a link to another file; the game keeps your puzzle in progress only in a file of its own</source>
        <translation>dies ist eine Verknüpfung zu einer anderen Datei; das Spiel hält Ihr angefangenes Puzzle nur in einer eigenen Datei</translation>
    </message>
    <message>
        <source>this file name cannot be kept</source>
        <translation>dieser Dateiname lässt sich nicht festhalten</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
</context>
<context>
    <name>progress_store</name>
    <message>
        <source>this is a link to another file; the game keeps your progress only in a file of its own</source>
        <translation>dies ist eine Verknüpfung zu einer anderen Datei; das Spiel hält Ihren Fortschritt nur in einer eigenen Datei</translation>
    </message>
    <message>
        <source>many</source>
        <translation>vielen</translation>
    </message>
    <message>
        <source>too large for a progress record</source>
        <translation>zu groß für eine Fortschrittsdatei</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>1 solution found</source>
        <translation>1 Lösung gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%n solutions found</source>
        <translation>
            <numerusform>%n Lösung gefunden</numerusform>
            <numerusform>%n Lösungen gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>Bestzeit %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n von %1 gefunden</numerusform>
            <numerusform>%n von %1 gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n gefunden</numerusform>
            <numerusform>%n gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A new solution! %1</source>
        <translation>Eine neue Lösung! %1</translation>
    </message>
    <message>
        <source>Found before</source>
        <translation>Schon gefunden</translation>
    </message>
    <message>
        <source>New best time %1</source>
        <translation>Neue Bestzeit %1</translation>
    </message>
    <message>
        <source>Solved with hints: no best time</source>
        <translation>Mit Tipps gelöst: keine Bestzeit</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solutions</source>
        <translation>
            <numerusform>%n von %1 Lösungen</numerusform>
            <numerusform>%n von %1 Lösungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shape</name>
    <message>
        <source>Diamond</source>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sanduhr</translation>
    </message>
    <message>
        <source>Vase</source>
        <translation>Vase</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Glocke</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Pokal</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>Krabbe</translation>
    </message>
    <message>
        <source>Beetle</source>
        <translation>Käfer</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Windmühle</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Haus</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Burg</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Pilz</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Roboter</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Mug</source>
        <translation>Becher</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kiste</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Ziffer %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Würfel %1</translation>
    </message>
</context>
<context>
    <name>undo_menu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
</context>
</TS>
