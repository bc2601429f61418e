<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>turned a quarter turn clockwise</source>
        <translation>girada un cuarto de vuelta en el sentido de las agujas del reloj</translation>
    </message>
    <message>
        <source>turned half round</source>
        <translation>girada media vuelta</translation>
    </message>
    <message>
        <source>turned a quarter turn anticlockwise</source>
        <translation>girada un cuarto de vuelta en sentido contrario a las agujas del reloj</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>volteada</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>tal como viene</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>%1 of %2 cells covered.</source>
        <translation>%1 de %2 casillas cubiertas.</translation>
    </message>
    <message>
        <source>No pieces here.</source>
        <translation>Aquí no hay piezas.</translation>
    </message>
    <message>
        <source>Pieces here: %1.</source>
        <translation>Piezas aquí: %1.</translation>
    </message>
    <message>
        <source>Carrying the %1 piece, %2.</source>
        <translation>Llevas la pieza %1, %2.</translation>
    </message>
    <message>
        <source>Over column %1, row %2: it fits there.</source>
        <translation>Sobre la columna %1, fila %2: cabe ahí.</translation>
    </message>
    <message>
        <source>Over column %1, row %2: it does not fit there.</source>
        <translation>Sobre la columna %1, fila %2: no cabe ahí.</translation>
    </message>
    <message>
        <source>Marked: the %1 piece at column %2, row %3.</source>
        <translation>Marcada: la pieza %1 en la columna %2, fila %3.</translation>
    </message>
    <message>
        <source>Hint: look at the cell at column %1, row %2.</source>
        <translation>Pista: fíjate en la casilla de la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>Hint: a piece belongs at column %1, row %2.</source>
        <translation>Pista: una pieza va en la columna %1, fila %2.</translation>
    </message>
    <message>
        <source>Hint: the %1 piece at column %2, row %3 has to go.</source>
        <translation>Pista: hay que quitar la pieza %1 de la columna %2, fila %3.</translation>
    </message>
    <message>
        <source>Hint: take the %1 piece.</source>
        <translation>Pista: coge la pieza %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>No puzzle.</source>
        <translation>Ningún puzle.</translation>
    </message>
</context>
<context>
    <name>EditorFileDialog</name>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir puzle</translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation>Puzles de pentominós (*.pzl)|*.pzl</translation>
    </message>
</context>
<context>
    <name>FillRunner</name>
    <message>
        <source>The figure has no cells yet: paint some first.</source>
        <translation>La figura aún no tiene casillas: pinta algunas primero.</translation>
    </message>
    <message numerus="yes">
        <source>The figure has %n cells; pentominoes cover a multiple of 5.</source>
        <translation>
            <numerusform>La figura tiene %n casilla; los pentominós cubren un múltiplo de 5.</numerusform>
            <numerusform>La figura tiene %n casillas; los pentominós cubren un múltiplo de 5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A part of %n cells is cut off from the rest; every part needs a multiple of 5 cells.</source>
        <translation>
            <numerusform>Una parte de %n casilla está separada del resto; cada parte necesita un múltiplo de 5 casillas.</numerusform>
            <numerusform>Una parte de %n casillas está separada del resto; cada parte necesita un múltiplo de 5 casillas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The figure needs %1 pieces; a puzzle holds at most %2.</source>
        <translation>La figura necesita %1 piezas; un puzle admite como máximo %2.</translation>
    </message>
    <message>
        <source>No covering by pentominoes exists for this figure.</source>
        <translation>No existe ningún recubrimiento con pentominós para esta figura.</translation>
    </message>
    <message>
        <source>No covering was found in time; try a simpler figure.</source>
        <translation>No se encontró ningún recubrimiento a tiempo; prueba con una figura más sencilla.</translation>
    </message>
    <message>
        <source>Fill: looking for a covering...</source>
        <translation>Rellenar: buscando un recubrimiento...</translation>
    </message>
</context>
<context>
    <name>PENTOWINDOW</name>
    <message>
        <source>Cannot read the texture sheet %1: %2</source>
        <translation>No se puede leer la hoja de texturas %1: %2</translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to rotate?</source>
        <translation>En el modo fácil no hace falta girar ni voltear los pentominós.  ¿Seguro que quieres girar?</translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to flip?</source>
        <translation>En el modo fácil no hace falta girar ni voltear los pentominós.  ¿Seguro que quieres voltear?</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Puzzle of the day %1 (%2)</source>
        <translation>Puzle del día %1 (%2)</translation>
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
        <translation>%1 no ha podido realizar la función solicitada.</translation>
    </message>
    <message>
        <source>You can contact Kelvo Software on the web at: </source>
        <translation>Puedes contactar con Kelvo Software en la web: </translation>
    </message>
    <message>
        <source>Or you can write to us at:</source>
        <translation>O escríbenos a:</translation>
    </message>
</context>
<context>
    <name>basStartup</name>
    <message>
        <source>The picture of the pieces&apos; tiles is missing or cannot be read:
%1
(%2)

Puzzles cannot be shown without it. Installing TessoRumba again brings it back.</source>
        <translation>Falta la imagen de las baldosas de las piezas o no se puede leer:
%1
(%2)

Sin ella no se pueden mostrar los puzles. Al instalar TessoRumba de nuevo se recupera.</translation>
    </message>
</context>
<context>
    <name>basTiles</name>
    <message>
        <source>File does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba Puzzle file.</source>
        <translation>No es un archivo de puzle de TessoRumba válido.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation>No es un puzle de TessoRumba válido.</translation>
    </message>
    <message>
        <source>You cannot edit the standard TessoRumba puzzles.</source>
        <translation>No puedes editar los puzles estándar de TessoRumba.</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lectura más allá del final del archivo</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Desbordamiento</translation>
    </message>
    <message>
        <source>The pieces of this puzzle do not fit on the piece panel.</source>
        <translation>Las piezas de este puzle no caben en el panel de piezas.</translation>
    </message>
    <message>
        <source>The puzzle window could not be opened.</source>
        <translation>No se ha podido abrir la ventana del puzle.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se ha podido escribir el archivo.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>No se ha podido leer el archivo.</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Blue Circle</source>
        <translation>Círculo azul</translation>
    </message>
    <message>
        <source>Mossy&apos;s Critter</source>
        <translation>El bichito de Mossy</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sonrisa</translation>
    </message>
    <message>
        <source>Coffee Cup</source>
        <translation>Taza de café</translation>
    </message>
    <message>
        <source>Tiny Triangle</source>
        <translation>Triángulo diminuto</translation>
    </message>
    <message>
        <source>Tiny Box</source>
        <translation>Caja diminuta</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>Dónut</translation>
    </message>
    <message>
        <source>Pentomino Y</source>
        <translation>Pentominó Y</translation>
    </message>
    <message>
        <source>Pentomino I</source>
        <translation>Pentominó I</translation>
    </message>
    <message>
        <source>Pentomino L</source>
        <translation>Pentominó L</translation>
    </message>
    <message>
        <source>Pentomino W</source>
        <translation>Pentominó W</translation>
    </message>
    <message>
        <source>Pentomino Z</source>
        <translation>Pentominó Z</translation>
    </message>
    <message>
        <source>Pentomino P</source>
        <translation>Pentominó P</translation>
    </message>
    <message>
        <source>Pentomino N</source>
        <translation>Pentominó N</translation>
    </message>
    <message>
        <source>Pentomino U</source>
        <translation>Pentominó U</translation>
    </message>
    <message>
        <source>Pentomino T</source>
        <translation>Pentominó T</translation>
    </message>
    <message>
        <source>Medium Triangle</source>
        <translation>Triángulo mediano</translation>
    </message>
    <message>
        <source>Medium Box</source>
        <translation>Caja mediana</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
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
        <translation>Caja grande</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Large Triangle</source>
        <translation>Triángulo grande</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Pentomino V</source>
        <translation>Pentominó V</translation>
    </message>
    <message>
        <source>Pentomino F</source>
        <translation>Pentominó F</translation>
    </message>
    <message>
        <source>Pentomino X</source>
        <translation>Pentominó X</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Christmas Tree</source>
        <translation>Árbol de Navidad</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>A pentomino puzzle game. With a puzzle file, lays it out for play.</source>
        <translation>Un juego de puzles de pentominós. Con un archivo de puzle, lo prepara para jugar.</translation>
    </message>
    <message>
        <source>Open the puzzle in the puzzle editor.</source>
        <translation>Abre el puzle en el editor de puzles.</translation>
    </message>
    <message>
        <source>A puzzle file (.pzl).</source>
        <translation>Un archivo de puzle (.pzl).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>Only one puzzle file can be opened at a time.</source>
        <translation>Solo se puede abrir un archivo de puzle a la vez.</translation>
    </message>
</context>
<context>
    <name>editor_analysis</name>
    <message>
        <source>Cells: %1   Pieces: %2</source>
        <translation>Casillas: %1   Piezas: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cells not covered yet: Fill covers them.</source>
        <translation>
            <numerusform>%n casilla aún sin cubrir: «Rellenar» la cubre.</numerusform>
            <numerusform>%n casillas aún sin cubrir: «Rellenar» las cubre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions: none yet</source>
        <translation>Soluciones: aún ninguna</translation>
    </message>
    <message>
        <source>Solutions: counting... %1 so far</source>
        <translation>Soluciones: contando... %1 hasta ahora</translation>
    </message>
    <message>
        <source>Solutions: counting...</source>
        <translation>Soluciones: contando...</translation>
    </message>
    <message>
        <source>Solutions: more than %1</source>
        <translation>Soluciones: más de %1</translation>
    </message>
    <message>
        <source>Solutions: 1, unique</source>
        <translation>Soluciones: 1, única</translation>
    </message>
    <message>
        <source>Solutions: %1</source>
        <translation>Soluciones: %1</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Dificultad: %1</translation>
    </message>
</context>
<context>
    <name>file_lock</name>
    <message>
        <source>another game is still saving its progress</source>
        <translation>otra partida está guardando todavía su progreso</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>no se ha podido bloquear el archivo</translation>
    </message>
</context>
<context>
    <name>file_system</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Error de escritura</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cover the figure with pieces first, by hand or with Fill.</source>
        <translation>Cubre primero la figura con piezas, a mano o con «Rellenar».</translation>
    </message>
    <message>
        <source>These pieces cover this figure in only one way.</source>
        <translation>Estas piezas cubren esta figura de una sola manera.</translation>
    </message>
    <message>
        <source>No other solution was found for these pieces.</source>
        <translation>No se ha encontrado ninguna otra solución para estas piezas.</translation>
    </message>
    <message>
        <source>P&amp;uzzle</source>
        <translation>&amp;Puzle</translation>
    </message>
    <message>
        <source>Show &amp;another solution</source>
        <translation>Mostrar &amp;otra solución</translation>
    </message>
    <message>
        <source>&amp;Draw figure</source>
        <translation>&amp;Dibujar la figura</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Rellenar</translation>
    </message>
    <message>
        <source>Drawing: clicks paint or erase cells; erasing removes pieces too.</source>
        <translation>Dibujo: los clics pintan o borran casillas; borrar también quita piezas.</translation>
    </message>
    <message>
        <source>The current file has changed.
Do you want to save your changes?</source>
        <translation>El archivo actual ha cambiado.
¿Quieres guardar los cambios?</translation>
    </message>
    <message>
        <source>The puzzle can only contain 15 pieces.</source>
        <translation>El puzle solo puede contener 15 piezas.</translation>
    </message>
    <message>
        <source>Move the figure up</source>
        <translation>Mover la figura hacia arriba</translation>
    </message>
    <message>
        <source>Move the figure left</source>
        <translation>Mover la figura a la izquierda</translation>
    </message>
    <message>
        <source>Move the figure right</source>
        <translation>Mover la figura a la derecha</translation>
    </message>
    <message>
        <source>Move the figure down</source>
        <translation>Mover la figura hacia abajo</translation>
    </message>
    <message>
        <source>Throw away the piece you are carrying</source>
        <translation>Tirar la pieza que llevas</translation>
    </message>
    <message>
        <source>TessoRumba - Edit Mode</source>
        <translation>TessoRumba - Modo edición</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar c&amp;omo...</translation>
    </message>
    <message>
        <source>&amp;Play...</source>
        <translation>&amp;Jugar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>Co&amp;ntenido...</translation>
    </message>
    <message>
        <source>&amp;How to create puzzles...</source>
        <translation>&amp;Cómo crear puzles...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Teclas...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Take a new %1 piece</source>
        <translation>Tomar una pieza %1 nueva</translation>
    </message>
    <message>
        <source>Pieces cover %1 of the %2 cells of this drawing, and a puzzle file keeps only the covered cells.

Yes: Fill the figure with pieces, then save.
No: save only the covered part.
Cancel: do not save.</source>
        <translation>Las piezas cubren %1 de las %2 casillas de este dibujo, y un archivo de puzle solo guarda las casillas cubiertas.

Sí: rellenar la figura con piezas y después guardar.
No: guardar solo la parte cubierta.
Cancelar: no guardar.</translation>
    </message>
    <message>
        <source>The puzzle was not saved.</source>
        <translation>El puzle no se ha guardado.</translation>
    </message>
    <message>
        <source>%1 piece</source>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <source>Puzzle field</source>
        <translation>Tablero del puzle</translation>
    </message>
</context>
<context>
    <name>frmFinished</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Congratulations!  You have solved the puzzle! </source>
        <translation>¡Enhorabuena!  ¡Has resuelto el puzle! </translation>
    </message>
    <message>
        <source>Please choose an option below.</source>
        <translation>Elige una de las opciones de abajo.</translation>
    </message>
    <message>
        <source>Redo this puzzle</source>
        <translation>Repetir este puzle</translation>
    </message>
    <message>
        <source>Another puzzle</source>
        <translation>Otro puzle</translation>
    </message>
    <message>
        <source>Create/edit puzzles</source>
        <translation>Crear/editar puzles</translation>
    </message>
    <message>
        <source>Exit TessoRumba</source>
        <translation>Salir de TessoRumba</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>Press N for the next unsolved puzzle.</source>
        <translation>Pulsa N para el siguiente puzle sin resolver.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Select puzzle...</source>
        <translation>&amp;Elegir puzle...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>E&amp;ditar...</translation>
    </message>
    <message>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Reiniciar el progreso...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Sound &amp;on</source>
        <translation>Sonido &amp;activado</translation>
    </message>
    <message>
        <source>Sound o&amp;ff</source>
        <translation>Sonido &amp;desactivado</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>Co&amp;ntenido...</translation>
    </message>
    <message>
        <source>&amp;How to solve puzzles...</source>
        <translation>&amp;Cómo resolver puzles...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Teclas...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Abrir puzle</translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation>Puzles de pentominós (*.pzl)|*.pzl</translation>
    </message>
    <message>
        <source>These pieces cannot all stay where they are.</source>
        <translation>Estas piezas no pueden quedarse todas donde están.</translation>
    </message>
    <message>
        <source>This position is too hard to check; take a piece off and ask again.</source>
        <translation>Esta posición es demasiado difícil de comprobar; quita una pieza y vuelve a preguntar.</translation>
    </message>
    <message>
        <source>&amp;Carry to the other board</source>
        <translation>&amp;Llevar al otro tablero</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <translation>No se ha podido guardar tu progreso: %1</translation>
    </message>
    <message>
        <source>Forget every solved puzzle, every solution found and every best time?</source>
        <translation>¿Olvidar todos los puzles resueltos, todas las soluciones encontradas y todos los récords?</translation>
    </message>
    <message>
        <source>The progress could not be reset: %1</source>
        <translation>No se ha podido reiniciar el progreso: %1</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>Pantalla &amp;completa</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Figure: %1</source>
        <translation>Figura: %1</translation>
    </message>
    <message>
        <source>&amp;Next unsolved puzzle</source>
        <translation>Siguie&amp;nte puzle sin resolver</translation>
    </message>
    <message>
        <source>You have solved every puzzle. Choose one to solve again, or create your own.</source>
        <translation>Has resuelto todos los puzles. Elige uno para resolverlo otra vez o crea el tuyo.</translation>
    </message>
    <message>
        <source>This is the last puzzle you have not solved yet.</source>
        <translation>Es el último puzle que aún no has resuelto.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Status line</source>
        <translation>Línea de &amp;estado</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 pista</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 pistas</translation>
    </message>
    <message>
        <source>1 piece left</source>
        <translation>queda 1 pieza</translation>
    </message>
    <message>
        <source>%1 pieces left</source>
        <translation>quedan %1 piezas</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Please select a puzzle.</source>
        <translation>Elige un puzle.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation>No es un puzle de TessoRumba válido.</translation>
    </message>
    <message>
        <source>Select TessoRumba Puzzle</source>
        <translation>Elegir un puzle de TessoRumba</translation>
    </message>
    <message>
        <source>Create puzzles</source>
        <translation>Crear puzles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Modo fácil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>N&amp;ivel:</translation>
    </message>
    <message>
        <source>Puzzle of the &amp;day</source>
        <translation>Puzle del &amp;día</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle of this grade, the same for every player</source>
        <translation>El puzle de hoy de este nivel, el mismo para todos los jugadores</translation>
    </message>
    <message>
        <source>&amp;New puzzle...</source>
        <translation>&amp;Nuevo puzle...</translation>
    </message>
    <message>
        <source>A puzzle made for you now, of this grade</source>
        <translation>Un puzle de este nivel, hecho para ti ahora mismo</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>Making a puzzle...</source>
        <translation>Creando el puzle...</translation>
    </message>
    <message>
        <source>No puzzle of this grade turned up this time. Please try again.</source>
        <translation>Esta vez no ha salido ningún puzle de este nivel. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>The puzzle could not be made: %1</source>
        <translation>No se ha podido crear el puzle: %1</translation>
    </message>
    <message>
        <source>The puzzle could not be kept in your puzzle folder, so it was not opened.

%1</source>
        <translation>No se ha podido guardar el puzle en tu carpeta de puzles, así que no se ha abierto.

%1</translation>
    </message>
    <message>
        <source>Puzzle levels</source>
        <translation>Niveles de puzles</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>Puzles: %1</translation>
    </message>
    <message>
        <source>The pieces come turned the right way.</source>
        <translation>Las piezas llegan ya bien giradas.</translation>
    </message>
    <message>
        <source>Opens a puzzle file from anywhere.</source>
        <translation>Abre un archivo de puzle desde cualquier lugar.</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Copyright © 2026 Kelvo Software</source>
        <translation>Copyright © 2026 Kelvo Software</translation>
    </message>
    <message>
        <source>Visit us</source>
        <translation>Visítanos</translation>
    </message>
    <message>
        <source>Email us</source>
        <translation>Escríbenos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A tower of pentominoes under a starry sky</source>
        <translation>Una torre de pentominós bajo un cielo estrellado</translation>
    </message>
    <message>
        <source>Opens the TessoRumba web site in your browser.</source>
        <translation>Abre la web de TessoRumba en tu navegador.</translation>
    </message>
    <message>
        <source>Writes an email to TessoRumba&apos;s support.</source>
        <translation>Escribe un correo al soporte de TessoRumba.</translation>
    </message>
    <message>
        <source>Opens the puzzle editor.</source>
        <translation>Abre el editor de puzles.</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Cierra esta ventana.</translation>
    </message>
    <message>
        <source>Starts the game.</source>
        <translation>Empieza el juego.</translation>
    </message>
</context>
<context>
    <name>help_requests</name>
    <message>
        <source>The help viewer is not available.</source>
        <translation>El visor de ayuda no está disponible.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>No se ha podido mostrar la ayuda.</translation>
    </message>
</context>
<context>
    <name>new_puzzle_file</name>
    <message>
        <source>another game is still saving a puzzle here</source>
        <translation>otra partida está guardando todavía un puzle aquí</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>no se ha podido bloquear el archivo</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>this is a link to another file</source>
        <translation>es un enlace a otro archivo</translation>
    </message>
    <message>
        <source>every name like this one is taken</source>
        <translation>todos los nombres de este tipo ya están ocupados</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Topic not found</source>
        <translation>Tema no encontrado</translation>
    </message>
    <message>
        <source>The help topic you asked for could not be found.</source>
        <translation>No se ha encontrado el tema de ayuda que pediste.</translation>
    </message>
    <message>
        <source>The Contents button leads to the start page of the help; if that is missing too, the help book was not installed with the game.</source>
        <translation>El botón «Contenido» lleva a la página de inicio de la ayuda; si también falta, el libro de ayuda no se instaló con el juego.</translation>
    </message>
    <message>
        <source>No help book was named.</source>
        <translation>No se ha indicado ningún libro de ayuda.</translation>
    </message>
    <message>
        <source>There is no help topic number %1.</source>
        <translation>No existe el tema de ayuda número %1.</translation>
    </message>
    <message>
        <source>The page &lt;code&gt;%1&lt;/code&gt; does not exist.</source>
        <translation>La página &lt;code&gt;%1&lt;/code&gt; no existe.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Unknown help command %1.</source>
        <translation>Orden de ayuda desconocida %1.</translation>
    </message>
    <message>
        <source>The help window needs the program&apos;s window system, which is not running.</source>
        <translation>La ventana de ayuda necesita el sistema de ventanas del programa, que no está en marcha.</translation>
    </message>
</context>
<context>
    <name>position_store</name>
    <message>
        <source>this is a link to another file; the game keeps your puzzle in progress only in a file of its own</source>
        <translation>es un enlace a otro archivo; el juego guarda tu puzle en curso solo en un archivo propio</translation>
    </message>
    <message>
        <source>this file name cannot be kept</source>
        <translation>este nombre de archivo no se puede guardar</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
</context>
<context>
    <name>progress_store</name>
    <message>
        <source>this is a link to another file; the game keeps your progress only in a file of its own</source>
        <translation>es un enlace a otro archivo; el juego guarda tu progreso solo en un archivo propio</translation>
    </message>
    <message>
        <source>many</source>
        <translation>muchas</translation>
    </message>
    <message>
        <source>too large for a progress record</source>
        <translation>demasiado grande para un registro de progreso</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>1 solution found</source>
        <translation>1 solución encontrada</translation>
    </message>
    <message numerus="yes">
        <source>%n solutions found</source>
        <translation>
            <numerusform>%n solución encontrada</numerusform>
            <numerusform>%n soluciones encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>récord %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n de %1 encontrada</numerusform>
            <numerusform>%n de %1 encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n encontrada</numerusform>
            <numerusform>%n encontradas</numerusform>
        </translation>
    </message>
    <message>
        <source>A new solution! %1</source>
        <translation>¡Una solución nueva! %1</translation>
    </message>
    <message>
        <source>Found before</source>
        <translation>Ya encontrada</translation>
    </message>
    <message>
        <source>New best time %1</source>
        <translation>Nuevo récord %1</translation>
    </message>
    <message>
        <source>Solved with hints: no best time</source>
        <translation>Resuelto con pistas: sin récord</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solutions</source>
        <translation>
            <numerusform>%n de %1 soluciones</numerusform>
            <numerusform>%n de %1 soluciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shape</name>
    <message>
        <source>Diamond</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Reloj de arena</translation>
    </message>
    <message>
        <source>Vase</source>
        <translation>Jarrón</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campana</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Copa</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Corazón</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>Cangrejo</translation>
    </message>
    <message>
        <source>Beetle</source>
        <translation>Escarabajo</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Molino</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Cruz</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Castillo</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Torre</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Cohete</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arco</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Barco</translation>
    </message>
    <message>
        <source>Mug</source>
        <translation>Taza</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Letra %1</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Cifra %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dado %1</translation>
    </message>
</context>
<context>
    <name>undo_menu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
</context>
</TS>
