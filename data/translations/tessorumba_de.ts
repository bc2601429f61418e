<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>EditorFileDialog</name>
    <message>
        <source>Open Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FillRunner</name>
    <message>
        <source>The figure has no cells yet: paint some first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The figure has %n cells; pentominoes cover a multiple of 5.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A part of %n cells is cut off from the rest; every part needs a multiple of 5 cells.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The figure needs %1 pieces; a puzzle holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No covering by pentominoes exists for this figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No covering was found in time; try a simpler figure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill: looking for a covering...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PENTOWINDOW</name>
    <message>
        <source>Cannot read the texture sheet %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to rotate?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to flip?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basKelvoEMail</name>
    <message>
        <source>%1 was unable to perform the requested function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can contact Kelvo Software on the web at: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or you can write to us at:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basStartup</name>
    <message>
        <source>The picture of the pieces&apos; tiles is missing or cannot be read:
%1
(%2)

Puzzles cannot be shown without it. Installing TessoRumba again brings it back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basTiles</name>
    <message>
        <source>File does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba Puzzle file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot edit the standard TessoRumba puzzles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pieces of this puzzle do not fit on the piece panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle window could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>Novice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mossy&apos;s Critter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coffee Cup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiny Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiny Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rumba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christmas Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>A pentomino puzzle game. With a puzzle file, lays it out for play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the puzzle in the puzzle editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A puzzle file (.pzl).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[file]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one puzzle file can be opened at a time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor_analysis</name>
    <message>
        <source>Cells: %1   Pieces: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cells not covered yet: Fill covers them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions: none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: counting... %1 so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: counting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: more than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: 1, unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>file_system</name>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cover the figure with pieces first, by hand or with Fill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pieces cover this figure in only one way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other solution was found for these pieces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;uzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;another solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Draw figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing: clicks paint or erase cells; erasing removes pieces too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current file has changed.
Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle can only contain 15 pieces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the figure up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the figure left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the figure right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the figure down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw away the piece you are carrying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TessoRumba - Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to create puzzles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a new %1 piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces cover %1 of the %2 cells of this drawing, and a puzzle file keeps only the covered cells.

Yes: Fill the figure with pieces, then save.
No: save only the covered part.
Cancel: do not save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The puzzle was not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmFinished</name>
    <message>
        <source>Congratulations!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulations!  You have solved the puzzle! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose an option below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo this puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create/edit puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit TessoRumba</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select puzzle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset progress...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound &amp;on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound o&amp;ff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;How to solve puzzles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These pieces cannot all stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This position is too hard to check; take a piece off and ask again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Carry to the other board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every solved puzzle, every solution found and every best time?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress could not be reset: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Please select a puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select TessoRumba Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Kelvo Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help_requests</name>
    <message>
        <source>The help viewer is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Topic not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help topic you asked for could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Contents button leads to the start page of the help; if that is missing too, the help book was not installed with the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No help book was named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no help topic number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page &lt;code&gt;%1&lt;/code&gt; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown help command %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help window needs the program&apos;s window system, which is not running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress_store</name>
    <message>
        <source>this is a link to another file; the game keeps your progress only in a file of its own</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another game is still saving its progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>many</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too large for a progress record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 solution found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n solutions found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>best %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A new solution! %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New best time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved with hints: no best time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>undo_menu</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
