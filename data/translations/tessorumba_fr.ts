<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>turned a quarter turn clockwise</source>
        <translation>tournée d&apos;un quart de tour dans le sens horaire</translation>
    </message>
    <message>
        <source>turned half round</source>
        <translation>tournée d&apos;un demi-tour</translation>
    </message>
    <message>
        <source>turned a quarter turn anticlockwise</source>
        <translation>tournée d&apos;un quart de tour dans le sens antihoraire</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>retournée</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>telle quelle</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>%1 of %2 cells covered.</source>
        <translation>%1 cases couvertes sur %2.</translation>
    </message>
    <message>
        <source>No pieces here.</source>
        <translation>Aucune pièce ici.</translation>
    </message>
    <message>
        <source>Pieces here: %1.</source>
        <translation>Pièces ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Carrying the %1 piece, %2.</source>
        <translation>Vous portez la pièce %1, %2.</translation>
    </message>
    <message>
        <source>Over column %1, row %2: it fits there.</source>
        <translation>Au-dessus de la colonne %1, ligne %2&#xa0;: elle y tient.</translation>
    </message>
    <message>
        <source>Over column %1, row %2: it does not fit there.</source>
        <translation>Au-dessus de la colonne %1, ligne %2&#xa0;: elle n&apos;y tient pas.</translation>
    </message>
    <message>
        <source>Marked: the %1 piece at column %2, row %3.</source>
        <translation>Marquée&#xa0;: la pièce %1, colonne %2, ligne %3.</translation>
    </message>
    <message>
        <source>Hint: look at the cell at column %1, row %2.</source>
        <translation>Indice&#xa0;: regardez la case de la colonne %1, ligne %2.</translation>
    </message>
    <message>
        <source>Hint: a piece belongs at column %1, row %2.</source>
        <translation>Indice&#xa0;: une pièce va à la colonne %1, ligne %2.</translation>
    </message>
    <message>
        <source>Hint: the %1 piece at column %2, row %3 has to go.</source>
        <translation>Indice&#xa0;: la pièce %1 de la colonne %2, ligne %3 doit partir.</translation>
    </message>
    <message>
        <source>Hint: take the %1 piece.</source>
        <translation>Indice&#xa0;: prenez la pièce %1.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>No puzzle.</source>
        <translation>Aucun puzzle.</translation>
    </message>
</context>
<context>
    <name>EditorFileDialog</name>
    <message>
        <source>Open Puzzle</source>
        <translation>Ouvrir un puzzle</translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation>Puzzles de pentominos (*.pzl)|*.pzl</translation>
    </message>
</context>
<context>
    <name>FillRunner</name>
    <message>
        <source>The figure has no cells yet: paint some first.</source>
        <translation>La figure n&apos;a encore aucune case&#xa0;: peignez-en d&apos;abord.</translation>
    </message>
    <message numerus="yes">
        <source>The figure has %n cells; pentominoes cover a multiple of 5.</source>
        <translation>
            <numerusform>La figure a %n case&#xa0;; les pentominos couvrent un multiple de 5.</numerusform>
            <numerusform>La figure a %n cases&#xa0;; les pentominos couvrent un multiple de 5.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A part of %n cells is cut off from the rest; every part needs a multiple of 5 cells.</source>
        <translation>
            <numerusform>Une partie de %n case est coupée du reste&#xa0;; chaque partie demande un multiple de 5 cases.</numerusform>
            <numerusform>Une partie de %n cases est coupée du reste&#xa0;; chaque partie demande un multiple de 5 cases.</numerusform>
        </translation>
    </message>
    <message>
        <source>The figure needs %1 pieces; a puzzle holds at most %2.</source>
        <translation>La figure demande %1 pièces&#xa0;; un puzzle en contient au plus %2.</translation>
    </message>
    <message>
        <source>No covering by pentominoes exists for this figure.</source>
        <translation>Aucun pavage par pentominos n&apos;existe pour cette figure.</translation>
    </message>
    <message>
        <source>No covering was found in time; try a simpler figure.</source>
        <translation>Aucun pavage trouvé à temps&#xa0;; essayez une figure plus simple.</translation>
    </message>
    <message>
        <source>Fill: looking for a covering...</source>
        <translation>Remplir&#xa0;: recherche d&apos;un pavage...</translation>
    </message>
</context>
<context>
    <name>PENTOWINDOW</name>
    <message>
        <source>Cannot read the texture sheet %1: %2</source>
        <translation>Impossible de lire la planche de textures %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to rotate?</source>
        <translation>En mode facile, inutile de tourner ou de retourner les pentominos.  Voulez-vous vraiment tourner&#xa0;?</translation>
    </message>
    <message>
        <source>In easy mode, the pentominoes don&apos;t need to be rotated or flipped.  Are you sure you want to flip?</source>
        <translation>En mode facile, inutile de tourner ou de retourner les pentominos.  Voulez-vous vraiment retourner&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PuzzleMaker</name>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Puzzle of the day %1 (%2)</source>
        <translation>Défi du jour %1 (%2)</translation>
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
        <translation>%1 n&apos;a pas pu exécuter la fonction demandée.</translation>
    </message>
    <message>
        <source>You can contact Kelvo Software on the web at: </source>
        <translation>Vous pouvez contacter Kelvo Software sur le Web à l&apos;adresse&#xa0;: </translation>
    </message>
    <message>
        <source>Or you can write to us at:</source>
        <translation>Ou écrivez-nous à l&apos;adresse&#xa0;:</translation>
    </message>
</context>
<context>
    <name>basStartup</name>
    <message>
        <source>The picture of the pieces&apos; tiles is missing or cannot be read:
%1
(%2)

Puzzles cannot be shown without it. Installing TessoRumba again brings it back.</source>
        <translation>L&apos;image des carreaux des pièces manque ou est illisible&#xa0;:
%1
(%2)

Sans elle, aucun puzzle ne peut être affiché. Réinstaller TessoRumba la rétablit.</translation>
    </message>
</context>
<context>
    <name>basTiles</name>
    <message>
        <source>File does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba Puzzle file.</source>
        <translation>Ce n&apos;est pas un fichier de puzzle TessoRumba valide.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation>Ce n&apos;est pas un puzzle TessoRumba valide.</translation>
    </message>
    <message>
        <source>You cannot edit the standard TessoRumba puzzles.</source>
        <translation>Vous ne pouvez pas modifier les puzzles standard de TessoRumba.</translation>
    </message>
    <message>
        <source>Input past end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>The pieces of this puzzle do not fit on the piece panel.</source>
        <translation>Les pièces de ce puzzle ne tiennent pas dans le panneau des pièces.</translation>
    </message>
    <message>
        <source>The puzzle window could not be opened.</source>
        <translation>La fenêtre du puzzle n&apos;a pas pu s&apos;ouvrir.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Blue Circle</source>
        <translation>Cercle bleu</translation>
    </message>
    <message>
        <source>Mossy&apos;s Critter</source>
        <translation>La bestiole de Mossy</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Smile</source>
        <translation>Sourire</translation>
    </message>
    <message>
        <source>Coffee Cup</source>
        <translation>Tasse à café</translation>
    </message>
    <message>
        <source>Tiny Triangle</source>
        <translation>Petit triangle</translation>
    </message>
    <message>
        <source>Tiny Box</source>
        <translation>Petite boîte</translation>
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
        <translation>Triangle moyen</translation>
    </message>
    <message>
        <source>Medium Box</source>
        <translation>Boîte moyenne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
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
        <translation>Grande boîte</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Visage</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Large Triangle</source>
        <translation>Grand triangle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Avion</translation>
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
        <translation>Question</translation>
    </message>
    <message>
        <source>Christmas Tree</source>
        <translation>Sapin de Noël</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
</context>
<context>
    <name>command_line</name>
    <message>
        <source>A pentomino puzzle game. With a puzzle file, lays it out for play.</source>
        <translation>Un jeu de puzzles de pentominos. Avec un fichier de puzzle, le dispose pour jouer.</translation>
    </message>
    <message>
        <source>Open the puzzle in the puzzle editor.</source>
        <translation>Ouvre le puzzle dans l&apos;éditeur de puzzles.</translation>
    </message>
    <message>
        <source>A puzzle file (.pzl).</source>
        <translation>Un fichier de puzzle (.pzl).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>Only one puzzle file can be opened at a time.</source>
        <translation>Un seul fichier de puzzle peut être ouvert à la fois.</translation>
    </message>
</context>
<context>
    <name>editor_analysis</name>
    <message>
        <source>Cells: %1   Pieces: %2</source>
        <translation>Cases&#xa0;: %1   Pièces&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n cells not covered yet: Fill covers them.</source>
        <translation>
            <numerusform>%n case pas encore couverte&#xa0;: «&#xa0;Remplir&#xa0;» la couvre.</numerusform>
            <numerusform>%n cases pas encore couvertes&#xa0;: «&#xa0;Remplir&#xa0;» les couvre.</numerusform>
        </translation>
    </message>
    <message>
        <source>Solutions: none yet</source>
        <translation>Solutions&#xa0;: aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>Solutions: counting... %1 so far</source>
        <translation>Solutions&#xa0;: décompte... %1 jusqu&apos;ici</translation>
    </message>
    <message>
        <source>Solutions: counting...</source>
        <translation>Solutions&#xa0;: décompte...</translation>
    </message>
    <message>
        <source>Solutions: more than %1</source>
        <translation>Solutions&#xa0;: plus de %1</translation>
    </message>
    <message>
        <source>Solutions: 1, unique</source>
        <translation>Solutions&#xa0;: 1, unique</translation>
    </message>
    <message>
        <source>Solutions: %1</source>
        <translation>Solutions&#xa0;: %1</translation>
    </message>
    <message>
        <source>Difficulty: %1</source>
        <translation>Difficulté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>file_lock</name>
    <message>
        <source>another game is still saving its progress</source>
        <translation>une autre partie enregistre encore sa progression</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>le fichier n&apos;a pas pu être verrouillé</translation>
    </message>
</context>
<context>
    <name>file_system</name>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>frmEdit</name>
    <message>
        <source>Cover the figure with pieces first, by hand or with Fill.</source>
        <translation>Couvrez d&apos;abord la figure de pièces, à la main ou avec «&#xa0;Remplir&#xa0;».</translation>
    </message>
    <message>
        <source>These pieces cover this figure in only one way.</source>
        <translation>Ces pièces ne couvrent cette figure que d&apos;une seule façon.</translation>
    </message>
    <message>
        <source>No other solution was found for these pieces.</source>
        <translation>Aucune autre solution n&apos;a été trouvée pour ces pièces.</translation>
    </message>
    <message>
        <source>P&amp;uzzle</source>
        <translation>&amp;Puzzle</translation>
    </message>
    <message>
        <source>Show &amp;another solution</source>
        <translation>Afficher une &amp;autre solution</translation>
    </message>
    <message>
        <source>&amp;Draw figure</source>
        <translation>&amp;Dessiner la figure</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Remplir</translation>
    </message>
    <message>
        <source>Drawing: clicks paint or erase cells; erasing removes pieces too.</source>
        <translation>Dessin&#xa0;: un clic peint ou efface des cases&#xa0;; effacer retire aussi les pièces.</translation>
    </message>
    <message>
        <source>The current file has changed.
Do you want to save your changes?</source>
        <translation>Le fichier actuel a été modifié.
Voulez-vous enregistrer vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The puzzle can only contain 15 pieces.</source>
        <translation>Le puzzle ne peut contenir que 15 pièces.</translation>
    </message>
    <message>
        <source>Move the figure up</source>
        <translation>Déplacer la figure vers le haut</translation>
    </message>
    <message>
        <source>Move the figure left</source>
        <translation>Déplacer la figure vers la gauche</translation>
    </message>
    <message>
        <source>Move the figure right</source>
        <translation>Déplacer la figure vers la droite</translation>
    </message>
    <message>
        <source>Move the figure down</source>
        <translation>Déplacer la figure vers le bas</translation>
    </message>
    <message>
        <source>Throw away the piece you are carrying</source>
        <translation>Jeter la pièce que vous portez</translation>
    </message>
    <message>
        <source>TessoRumba - Edit Mode</source>
        <translation>TessoRumba - Mode édition</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Play...</source>
        <translation>&amp;Jouer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;How to create puzzles...</source>
        <translation>&amp;Comment créer des puzzles...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Take a new %1 piece</source>
        <translation>Prendre une nouvelle pièce %1</translation>
    </message>
    <message>
        <source>Pieces cover %1 of the %2 cells of this drawing, and a puzzle file keeps only the covered cells.

Yes: Fill the figure with pieces, then save.
No: save only the covered part.
Cancel: do not save.</source>
        <translation>Les pièces couvrent %1 des %2 cases de ce dessin, et un fichier de puzzle ne garde que les cases couvertes.

Oui&#xa0;: remplir la figure de pièces, puis enregistrer.
Non&#xa0;: n&apos;enregistrer que la partie couverte.
Annuler&#xa0;: ne pas enregistrer.</translation>
    </message>
    <message>
        <source>The puzzle was not saved.</source>
        <translation>Le puzzle n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>%1 piece</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vers la gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vers la droite</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Puzzle field</source>
        <translation>Grille du puzzle</translation>
    </message>
</context>
<context>
    <name>frmFinished</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations!  You have solved the puzzle! </source>
        <translation>Félicitations&#xa0;!  Vous avez résolu le puzzle&#xa0;! </translation>
    </message>
    <message>
        <source>Please choose an option below.</source>
        <translation>Veuillez choisir une option ci-dessous.</translation>
    </message>
    <message>
        <source>Redo this puzzle</source>
        <translation>Refaire ce puzzle</translation>
    </message>
    <message>
        <source>Another puzzle</source>
        <translation>Un autre puzzle</translation>
    </message>
    <message>
        <source>Create/edit puzzles</source>
        <translation>Éditeur de puzzles</translation>
    </message>
    <message>
        <source>Exit TessoRumba</source>
        <translation>Quitter TessoRumba</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <source>Press N for the next unsolved puzzle.</source>
        <translation>Appuyez sur N pour le prochain puzzle non résolu.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Select puzzle...</source>
        <translation>&amp;Choisir un puzzle...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>É&amp;diteur...</translation>
    </message>
    <message>
        <source>&amp;Reset progress...</source>
        <translation>&amp;Réinitialiser la progression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Sound &amp;on</source>
        <translation>Son &amp;activé</translation>
    </message>
    <message>
        <source>Sound o&amp;ff</source>
        <translation>Son &amp;désactivé</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Sommaire...</translation>
    </message>
    <message>
        <source>&amp;How to solve puzzles...</source>
        <translation>&amp;Comment résoudre les puzzles...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Open Puzzle</source>
        <translation>Ouvrir un puzzle</translation>
    </message>
    <message>
        <source>Pentomino Puzzles (*.pzl)|*.pzl</source>
        <translation>Puzzles de pentominos (*.pzl)|*.pzl</translation>
    </message>
    <message>
        <source>These pieces cannot all stay where they are.</source>
        <translation>Ces pièces ne peuvent pas toutes rester où elles sont.</translation>
    </message>
    <message>
        <source>This position is too hard to check; take a piece off and ask again.</source>
        <translation>Cette position est trop difficile à vérifier&#xa0;; retirez une pièce et redemandez.</translation>
    </message>
    <message>
        <source>&amp;Carry to the other board</source>
        <translation>&amp;Porter sur l&apos;autre plateau</translation>
    </message>
    <message>
        <source>Your progress could not be saved: %1</source>
        <translation>Votre progression n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Forget every solved puzzle, every solution found and every best time?</source>
        <translation>Oublier tous les puzzles résolus, toutes les solutions trouvées et tous les records&#xa0;?</translation>
    </message>
    <message>
        <source>The progress could not be reset: %1</source>
        <translation>La progression n&apos;a pas pu être réinitialisée&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Full screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Figure: %1</source>
        <translation>Figure&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Next unsolved puzzle</source>
        <translation>Puzzle non résolu &amp;suivant</translation>
    </message>
    <message>
        <source>You have solved every puzzle. Choose one to solve again, or create your own.</source>
        <translation>Vous avez résolu tous les puzzles. Choisissez-en un à refaire, ou créez le vôtre.</translation>
    </message>
    <message>
        <source>This is the last puzzle you have not solved yet.</source>
        <translation>C&apos;est le dernier puzzle que vous n&apos;avez pas encore résolu.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affi&amp;chage</translation>
    </message>
    <message>
        <source>&amp;Status line</source>
        <translation>Ligne d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 indices</translation>
    </message>
    <message>
        <source>1 piece left</source>
        <translation>1 pièce restante</translation>
    </message>
    <message>
        <source>%1 pieces left</source>
        <translation>%1 pièces restantes</translation>
    </message>
</context>
<context>
    <name>frmOpen</name>
    <message>
        <source>Please select a puzzle.</source>
        <translation>Veuillez choisir un puzzle.</translation>
    </message>
    <message>
        <source>This is not a valid TessoRumba puzzle.</source>
        <translation>Ce n&apos;est pas un puzzle TessoRumba valide.</translation>
    </message>
    <message>
        <source>Select TessoRumba Puzzle</source>
        <translation>Choisir un puzzle TessoRumba</translation>
    </message>
    <message>
        <source>Create puzzles</source>
        <translation>Créer des puzzles</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <translation>Mode facile</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Grade:</source>
        <translation>Ni&amp;veau&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzle of the &amp;day</source>
        <translation>Défi du &amp;jour</translation>
    </message>
    <message>
        <source>Today&apos;s puzzle of this grade, the same for every player</source>
        <translation>Le défi du jour de ce niveau, le même pour tous les joueurs</translation>
    </message>
    <message>
        <source>&amp;New puzzle...</source>
        <translation>&amp;Nouveau puzzle...</translation>
    </message>
    <message>
        <source>A puzzle made for you now, of this grade</source>
        <translation>Un puzzle de ce niveau, fait pour vous à l&apos;instant</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Making a puzzle...</source>
        <translation>Création du puzzle...</translation>
    </message>
    <message>
        <source>No puzzle of this grade turned up this time. Please try again.</source>
        <translation>Aucun puzzle de ce niveau n&apos;est venu cette fois. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The puzzle could not be made: %1</source>
        <translation>Le puzzle n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The puzzle could not be kept in your puzzle folder, so it was not opened.

%1</source>
        <translation>Le puzzle n&apos;a pas pu être rangé dans votre dossier de puzzles&#xa0;; il n&apos;a donc pas été ouvert.

%1</translation>
    </message>
    <message>
        <source>Puzzle levels</source>
        <translation>Niveaux des puzzles</translation>
    </message>
    <message>
        <source>%1 puzzles</source>
        <translation>Puzzles&#xa0;: %1</translation>
    </message>
    <message>
        <source>The pieces come turned the right way.</source>
        <translation>Les pièces arrivent déjà dans le bon sens.</translation>
    </message>
    <message>
        <source>Opens a puzzle file from anywhere.</source>
        <translation>Ouvre un fichier de puzzle, où qu&apos;il soit.</translation>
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
        <translation>Site web</translation>
    </message>
    <message>
        <source>Email us</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Éditer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A tower of pentominoes under a starry sky</source>
        <translation>Une tour de pentominos sous un ciel étoilé</translation>
    </message>
    <message>
        <source>Opens the TessoRumba web site in your browser.</source>
        <translation>Ouvre le site web de TessoRumba dans votre navigateur.</translation>
    </message>
    <message>
        <source>Writes an email to TessoRumba&apos;s support.</source>
        <translation>Écrit un courriel à l&apos;assistance de TessoRumba.</translation>
    </message>
    <message>
        <source>Opens the puzzle editor.</source>
        <translation>Ouvre l&apos;éditeur de puzzles.</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>Starts the game.</source>
        <translation>Lance la partie.</translation>
    </message>
</context>
<context>
    <name>help_requests</name>
    <message>
        <source>The help viewer is not available.</source>
        <translation>La visionneuse d&apos;aide n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>The help could not be shown.</source>
        <translation>L&apos;aide n&apos;a pas pu être affichée.</translation>
    </message>
</context>
<context>
    <name>new_puzzle_file</name>
    <message>
        <source>another game is still saving a puzzle here</source>
        <translation>une autre partie enregistre encore un puzzle ici</translation>
    </message>
    <message>
        <source>the file could not be locked</source>
        <translation>le fichier n&apos;a pas pu être verrouillé</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>this is a link to another file</source>
        <translation>ceci est un lien vers un autre fichier</translation>
    </message>
    <message>
        <source>every name like this one is taken</source>
        <translation>tous les noms de ce genre sont déjà pris</translation>
    </message>
</context>
<context>
    <name>platform::HelpWindow</name>
    <message>
        <source>Topic not found</source>
        <translation>Rubrique introuvable</translation>
    </message>
    <message>
        <source>The help topic you asked for could not be found.</source>
        <translation>La rubrique d&apos;aide demandée est introuvable.</translation>
    </message>
    <message>
        <source>The Contents button leads to the start page of the help; if that is missing too, the help book was not installed with the game.</source>
        <translation>Le bouton «&#xa0;Sommaire&#xa0;» mène à la page d&apos;accueil de l&apos;aide&#xa0;; si elle manque aussi, le livre d&apos;aide n&apos;a pas été installé avec le jeu.</translation>
    </message>
    <message>
        <source>No help book was named.</source>
        <translation>Aucun livre d&apos;aide n&apos;a été indiqué.</translation>
    </message>
    <message>
        <source>There is no help topic number %1.</source>
        <translation>Il n&apos;existe pas de rubrique d&apos;aide numéro %1.</translation>
    </message>
    <message>
        <source>The page &lt;code&gt;%1&lt;/code&gt; does not exist.</source>
        <translation>La page &lt;code&gt;%1&lt;/code&gt; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Unknown help command %1.</source>
        <translation>Commande d&apos;aide inconnue %1.</translation>
    </message>
    <message>
        <source>The help window needs the program&apos;s window system, which is not running.</source>
        <translation>La fenêtre d&apos;aide a besoin du système de fenêtres du programme, qui ne fonctionne pas.</translation>
    </message>
</context>
<context>
    <name>position_store</name>
    <message>
        <source>this is a link to another file; the game keeps your puzzle in progress only in a file of its own</source>
        <translation>ceci est un lien vers un autre fichier&#xa0;; le jeu ne garde votre puzzle en cours que dans un fichier à lui</translation>
    </message>
    <message>
        <source>this file name cannot be kept</source>
        <translation>ce nom de fichier ne peut pas être conservé</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>progress_store</name>
    <message>
        <source>this is a link to another file; the game keeps your progress only in a file of its own</source>
        <translation>ceci est un lien vers un autre fichier&#xa0;; le jeu ne garde votre progression que dans un fichier à lui</translation>
    </message>
    <message>
        <source>many</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>too large for a progress record</source>
        <translation>trop grand pour un fichier de progression</translation>
    </message>
    <message>
        <source>the folder cannot be created</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>1 solution found</source>
        <translation>1 solution trouvée</translation>
    </message>
    <message numerus="yes">
        <source>%n solutions found</source>
        <translation>
            <numerusform>%n solution trouvée</numerusform>
            <numerusform>%n solutions trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>record %1</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 found</source>
        <translation>
            <numerusform>%n trouvée sur %1</numerusform>
            <numerusform>%n trouvées sur %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n trouvée</numerusform>
            <numerusform>%n trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>A new solution! %1</source>
        <translation>Une nouvelle solution&#xa0;! %1</translation>
    </message>
    <message>
        <source>Found before</source>
        <translation>Déjà trouvée</translation>
    </message>
    <message>
        <source>New best time %1</source>
        <translation>Nouveau record %1</translation>
    </message>
    <message>
        <source>Solved with hints: no best time</source>
        <translation>Résolu avec des indices&#xa0;: pas de record</translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 solutions</source>
        <translation>
            <numerusform>%n solution sur %1</numerusform>
            <numerusform>%n solutions sur %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shape</name>
    <message>
        <source>Diamond</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Hourglass</source>
        <translation>Sablier</translation>
    </message>
    <message>
        <source>Vase</source>
        <translation>Vase</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Cloche</translation>
    </message>
    <message>
        <source>Goblet</source>
        <translation>Coupe</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>Crabe</translation>
    </message>
    <message>
        <source>Beetle</source>
        <translation>Scarabée</translation>
    </message>
    <message>
        <source>Windmill</source>
        <translation>Moulin</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Croix</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>Château</translation>
    </message>
    <message>
        <source>Tower</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arbre</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>Fusée</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>Champignon</translation>
    </message>
    <message>
        <source>Arch</source>
        <translation>Arche</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>Robot</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Bateau</translation>
    </message>
    <message>
        <source>Mug</source>
        <translation>Tasse</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <translation>Lettre %1</translation>
    </message>
    <message>
        <source>Digit %1</source>
        <translation>Chiffre %1</translation>
    </message>
    <message>
        <source>Die %1</source>
        <translation>Dé %1</translation>
    </message>
</context>
<context>
    <name>undo_menu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
</TS>
