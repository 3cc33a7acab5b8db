<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>no face</source>
        <translation>sin cara</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>not rolled yet</source>
        <translation>aún sin tirar</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rodando</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <translation>%1, guardado</translation>
    </message>
    <message>
        <source>%1, to be rolled</source>
        <translation>%1, se tira</translation>
    </message>
    <message>
        <source>would score %1</source>
        <translation>daría %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>%1, filled</source>
        <translation>%1, ocupado</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Izquierda: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Derecha: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dado</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nueva partida.</translation>
    </message>
    <message>
        <source>Dice accepted: %1.</source>
        <translation>Dados aceptados: %1.</translation>
    </message>
    <message>
        <source>Roll %1 of 3: %2. All kept.</source>
        <translation>Tirada %1 de 3: %2. Todos guardados.</translation>
    </message>
    <message>
        <source>Die %1 kept.</source>
        <translation>Dado %1 guardado.</translation>
    </message>
    <message>
        <source>Die %1 to be rolled.</source>
        <translation>Dado %1 se tira.</translation>
    </message>
    <message>
        <source>%1 scored %2 in %3 and a bonus of %4, total %5.</source>
        <translation>%1 anota %2 en %3 y un bonus de %4, total %5.</translation>
    </message>
    <message>
        <source>%1 scored %2 in %3, total %4.</source>
        <translation>%1 anota %2 en %3, total %4.</translation>
    </message>
    <message>
        <source>%1&apos;s scoreboard is full.</source>
        <translation>La hoja de %1 está completa.</translation>
    </message>
    <message>
        <source>%1 keeps all five dice.</source>
        <translation>%1 guarda los cinco dados.</translation>
    </message>
    <message>
        <source>%1 rolls all five dice again.</source>
        <translation>%1 vuelve a tirar los cinco dados.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls one die.</source>
        <translation>%1 guarda %2 y tira un dado.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls two dice.</source>
        <translation>%1 guarda %2 y tira dos dados.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls three dice.</source>
        <translation>%1 guarda %2 y tira tres dados.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls four dice.</source>
        <translation>%1 guarda %2 y tira cuatro dados.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the faces kept</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1: activado.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1: desactivado.</translation>
    </message>
    <message>
        <source>Undone: %1 in %2.</source>
        <translation>Deshecho: %1 en %2.</translation>
    </message>
    <message>
        <source>Zoom %1%.</source>
        <translation>Zoom %1 %.</translation>
    </message>
</context>
<context>
    <name>CheckHighScore</name>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Error del archivo de datos</translation>
    </message>
    <message>
        <source>There was an error opening the data file.
High scores will not be saved.</source>
        <translation>No se pudo abrir el archivo de datos.
Las mejores puntuaciones no se guardarán.</translation>
    </message>
    <message>
        <source>The data file could not be written.
The high score was not saved.</source>
        <translation>No se pudo escribir el archivo de datos.
La mejor puntuación no se ha guardado.</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>keep all and accept</source>
        <translation>guardar todos y aceptar</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>tirar los cinco</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>guardar %1</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>aceptado</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>%1 guardados</translation>
    </message>
</context>
<context>
    <name>DataLocation</name>
    <message>
        <source>Your own copy of the data file could not be made at &apos;%1&apos; (%2). Options, players and scores will not be saved.</source>
        <translation>No se pudo crear su propia copia del archivo de datos en &apos;%1&apos; (%2). Las opciones, los jugadores y las puntuaciones no se guardarán.</translation>
    </message>
    <message>
        <source>the installed data file &apos;%1&apos; is damaged</source>
        <translation>el archivo de datos instalado &apos;%1&apos; está dañado</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made</source>
        <translation>no se pudo crear la carpeta &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Ones</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Escalera menor</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Escalera mayor</translation>
    </message>
    <message>
        <source>Tarno</source>
        <translation>Tarno</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Score total of ones showing.</source>
        <translation>Suma de los unos.</translation>
    </message>
    <message>
        <source>Score total of twos showing.</source>
        <translation>Suma de los doses.</translation>
    </message>
    <message>
        <source>Score total of threes showing.</source>
        <translation>Suma de los treses.</translation>
    </message>
    <message>
        <source>Score total of fours showing.</source>
        <translation>Suma de los cuatros.</translation>
    </message>
    <message>
        <source>Score total of fives showing.</source>
        <translation>Suma de los cincos.</translation>
    </message>
    <message>
        <source>Score total of sixes showing.</source>
        <translation>Suma de los seises.</translation>
    </message>
    <message>
        <source>Three of one die type. (Score total of die showing.)</source>
        <translation>Tres dados iguales. (Suma de todos los dados.)</translation>
    </message>
    <message>
        <source>Four of one die type. (Score total of die showing.)</source>
        <translation>Cuatro dados iguales. (Suma de todos los dados.)</translation>
    </message>
    <message>
        <source>Two of a kind + three of a kind. (Score 25.)</source>
        <translation>Una pareja y un trío. (25 puntos.)</translation>
    </message>
    <message>
        <source>1-2-3-4, 2-3-4-5, or 3-4-5-6. (Score 30.)</source>
        <translation>1-2-3-4, 2-3-4-5 o 3-4-5-6. (30 puntos.)</translation>
    </message>
    <message>
        <source>1-2-3-4-5 or 2-3-4-5-6. (Score 35.)</source>
        <translation>1-2-3-4-5 o 2-3-4-5-6. (35 puntos.)</translation>
    </message>
    <message>
        <source>Five of one die type. (Score 50.)</source>
        <translation>Cinco dados iguales. (50 puntos.)</translation>
    </message>
    <message>
        <source>Score total of die showing.</source>
        <translation>Suma de todos los dados.</translation>
    </message>
</context>
<context>
    <name>TurnModel</name>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please select a scoring category.</source>
        <translation>Elija una casilla para anotar.</translation>
    </message>
    <message>
        <source>Scoring category</source>
        <translation>Casilla para anotar</translation>
    </message>
    <message>
        <source>%1&apos;s Scoreboard</source>
        <translation>Hoja de %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn. Please roll.</source>
        <translation>Turno de %1. Tire los dados.</translation>
    </message>
</context>
<context>
    <name>WaitNotice</name>
    <message>
        <source>Waiting for the data file &apos;%1&apos;, which another program is using...</source>
        <translation>Esperando el archivo de datos &apos;%1&apos;, que usa otro programa...</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Built with Qt and SQLite. The dice are drawn by the program itself.</source>
        <translation>Hecho con Qt y SQLite. El propio programa dibuja los dados.</translation>
    </message>
    <message>
        <source>Programmed by the Tarno team</source>
        <translation>Programado por el equipo de Tarno</translation>
    </message>
    <message>
        <source>Tarno</source>
        <translation>Tarno</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Versión 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About Tarno</source>
        <translation>Acerca de Tarno</translation>
    </message>
    <message>
        <source>Picture of five dice</source>
        <translation>Imagen de cinco dados</translation>
    </message>
    <message>
        <source>Title and version</source>
        <translation>Título y versión</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Tarno - Coach</source>
        <translation>Tarno - Entrenador</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>Working out best play</source>
        <translation>Calculando la mejor jugada</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Decisión</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>&amp;Say Advice</source>
        <translation>&amp;Decir consejo</translation>
    </message>
    <message>
        <source>Say the best option and what the option set up now costs (Ctrl+B).</source>
        <translation>Decir la mejor opción y lo que cuesta la preparada (Ctrl+B).</translation>
    </message>
    <message>
        <source>Say Advice</source>
        <translation>Decir consejo</translation>
    </message>
    <message>
        <source>Coach: %1.</source>
        <translation>Entrenador: %1.</translation>
    </message>
    <message>
        <source>%1 cost %2 points; best was %3</source>
        <translation>%1 costó %2 puntos; lo mejor era %3</translation>
    </message>
    <message>
        <source>%1 was best play</source>
        <translation>%1 era la mejor jugada</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calculando la mejor jugada...</translation>
    </message>
    <message>
        <source>No turn in play.</source>
        <translation>Ningún turno en juego.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. Expected final score with best play: %2.</source>
        <translation>Turno de %1. Puntuación final esperada con la mejor jugada: %2.</translation>
    </message>
    <message>
        <source>%1 is rolling.</source>
        <translation>%1 está tirando.</translation>
    </message>
    <message>
        <source>No choice to make now</source>
        <translation>Nada que elegir ahora</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Best sets of dice to &amp;keep after roll %1:</source>
        <translation>Mejores dados para &amp;guardar tras la tirada %1:</translation>
    </message>
    <message>
        <source>%1 (set up now)</source>
        <translation>%1 (preparado)</translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation>%1, esperado %2</translation>
    </message>
    <message>
        <source>Set up now: %1, %2 points short of the best.</source>
        <translation>Preparado: %1, %2 puntos menos que lo mejor.</translation>
    </message>
    <message>
        <source>Set up now: %1, the best.</source>
        <translation>Preparado: %1, lo mejor.</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Best: %3, expected final score %4.</source>
        <translation>%1, tirada %2 de 3. Lo mejor: %3, puntuación final esperada %4.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Open &amp;categories with dice %1:</source>
        <translation>&amp;Casillas libres con los dados %1:</translation>
    </message>
    <message>
        <source>%1, scores %2 now, expected %3</source>
        <translation>%1, da %2 ahora, esperado %3</translation>
    </message>
    <message>
        <source>%1, choose a category. Best: %2, scoring %3, expected final score %4.</source>
        <translation>%1, elija una casilla. Lo mejor: %2, que da %3, puntuación final esperada %4.</translation>
    </message>
    <message>
        <source>&amp;Decisions of %1 in this game:</source>
        <translation>&amp;Decisiones de %1 en esta partida:</translation>
    </message>
    <message>
        <source>&amp;Decisions in this game:</source>
        <translation>&amp;Decisiones en esta partida:</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Tirada %1: %2</translation>
    </message>
    <message>
        <source>Roll %1</source>
        <translation>Tirada %1</translation>
    </message>
    <message>
        <source>Turn %1, %2, cost %3, best %4</source>
        <translation>Turno %1, %2, coste %3, lo mejor %4</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <translation>Turno %1, %2</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partida terminada.</translation>
    </message>
    <message>
        <source>Cost so far: %1 points.</source>
        <translation>Coste hasta ahora: %1 puntos.</translation>
    </message>
    <message>
        <source>Last decision: %1.</source>
        <translation>Última decisión: %1.</translation>
    </message>
    <message>
        <source>Whose decisions</source>
        <translation>Decisiones de quién</translation>
    </message>
    <message>
        <source>Cost (points)</source>
        <translation>Coste (puntos)</translation>
    </message>
    <message>
        <source>Expected (points)</source>
        <translation>Esperado (puntos)</translation>
    </message>
    <message>
        <source>Short by (points)</source>
        <translation>Falta (puntos)</translation>
    </message>
    <message>
        <source>Scores now (points)</source>
        <translation>Ahora (puntos)</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Jugador actual</translation>
    </message>
    <message>
        <source>%1 lost %2 points to best play this game: %3% of its value.</source>
        <translation>%1 perdió %2 puntos frente al mejor juego en esta partida: %3% de su valor.</translation>
    </message>
    <message>
        <source>You lost %1 points to best play this game: %2% of its value.</source>
        <translation>Ha perdido %1 puntos frente al mejor juego en esta partida: %2% de su valor.</translation>
    </message>
    <message>
        <source>%1 scored %2 points above best play&apos;s value this game: %3% of it.</source>
        <translation>%1 logró %2 puntos más que el valor del mejor juego en esta partida: %3% de él.</translation>
    </message>
    <message>
        <source>You scored %1 points above best play&apos;s value this game: %2% of it.</source>
        <translation>Ha logrado %1 puntos más que el valor del mejor juego en esta partida: %2% de él.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Probabilidades</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Chance of winning</source>
        <translation>Probabilidad de ganar</translation>
    </message>
    <message>
        <source>Chance of a high score</source>
        <translation>Probabilidad de mejor puntuación</translation>
    </message>
    <message>
        <source>computing</source>
        <translation>calculando</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Plays to win: working it out...</source>
        <translation>%1, tirada %2 de 3. Juega para ganar: calculando...</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Plays to win: %3.</source>
        <translation>%1, tirada %2 de 3. Juega para ganar: %3.</translation>
    </message>
    <message>
        <source>%1, choose a category. Plays to win: working it out...</source>
        <translation>%1, elige una casilla. Juega para ganar: calculando...</translation>
    </message>
    <message>
        <source>%1, choose a category. Plays to win: %2, scoring %3.</source>
        <translation>%1, elige una casilla. Juega para ganar: %2, que da %3.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Each player&apos;s chance of finishing first, every player playing on as the Expert does; a tie for first is shared equally.</source>
        <translation>La probabilidad de cada jugador de terminar primero si todos siguen jugando como el Experto; un empate en cabeza se reparte a partes iguales.</translation>
    </message>
    <message>
        <source>The high score table cannot be read now.</source>
        <translation>La tabla de mejores puntuaciones no se puede leer ahora.</translation>
    </message>
    <message>
        <source>The chance of a final score above %1, the lowest of the high scores, playing on as the Expert does.</source>
        <translation>La probabilidad de una puntuación final superior a %1, la más baja de las mejores puntuaciones, siguiendo como el Experto.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a seat&apos;s name and its chance</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Chances: computing.</source>
        <translation>Probabilidades: calculando.</translation>
    </message>
    <message>
        <source>Chance of a high score: %1.</source>
        <translation>Probabilidad de mejor puntuación: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a seat&apos;s name and its chance in a sentence</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Chances: %1.</source>
        <translation>Probabilidades: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the seats&apos; chances</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Tarno Help</source>
        <translation>Ayuda de Tarno</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(no help file named)</source>
        <translation>(no se indicó archivo de ayuda)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tarno Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The game goes on without it. Installing Tarno again puts the help file back beside the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Ayuda de Tarno&lt;/h2&gt;&lt;p&gt;No se encontró el archivo de ayuda:&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;El juego sigue sin él. Al instalar Tarno de nuevo, el archivo de ayuda vuelve junto al programa.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScoreNotify</name>
    <message>
        <source>Tarno - High Score</source>
        <translation>Tarno - Mejor puntuación</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>You got a High Score!</source>
        <translation>¡Nueva mejor puntuación!</translation>
    </message>
    <message>
        <source>(Please enter your name as you want it to appear.)</source>
        <translation>(Escriba su nombre tal como quiere que aparezca.)</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
</context>
<context>
    <name>frmHighScores</name>
    <message>
        <source>Tarno - High Scores</source>
        <translation>Tarno - Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Line %1 player</source>
        <translation>Línea %1 jugador</translation>
    </message>
    <message>
        <source>Line %1 score</source>
        <translation>Línea %1 puntos</translation>
    </message>
    <message>
        <source>Line %1 date</source>
        <translation>Línea %1 fecha</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>MMM. d, yyyy</source>
        <comment>QDate format of the high scores&apos; dates</comment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ones....</source>
        <translation>Unos....</translation>
    </message>
    <message>
        <source>Twos....</source>
        <translation>Doses...</translation>
    </message>
    <message>
        <source>Threes..</source>
        <translation>Treses..</translation>
    </message>
    <message>
        <source>Fours....</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives....</source>
        <translation>Cincos..</translation>
    </message>
    <message>
        <source>Sixes....</source>
        <translation>Seises..</translation>
    </message>
    <message>
        <source>Three of a Kind..</source>
        <translation>Trío............</translation>
    </message>
    <message>
        <source>Four of a Kind....</source>
        <translation>Póker..........</translation>
    </message>
    <message>
        <source>Full House.........</source>
        <translation>Full................</translation>
    </message>
    <message>
        <source>Small Straight....</source>
        <translation>Escalera menor</translation>
    </message>
    <message>
        <source>Large Straight...</source>
        <translation>Escalera mayor</translation>
    </message>
    <message>
        <source>Tarno................</source>
        <translation>Tarno................</translation>
    </message>
    <message>
        <source>Chance.............</source>
        <translation>Azar.................</translation>
    </message>
    <message>
        <source>Tarno</source>
        <translation>Tarno</translation>
    </message>
    <message>
        <source>Roll or accept roll.</source>
        <translation>Tirar o aceptar la tirada.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Left......</source>
        <translation>Izda.....</translation>
    </message>
    <message>
        <source>Right....</source>
        <translation>Dcha.....</translation>
    </message>
    <message>
        <source>Bonus..</source>
        <translation>Bonus...</translation>
    </message>
    <message>
        <source>Total....</source>
        <translation>Total.....</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Change &amp;Players...</source>
        <translation>Cambiar &amp;jugadores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Remember Players</source>
        <translation>&amp;Recordar jugadores</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Usar &amp;teclado</translation>
    </message>
    <message>
        <source>Show &amp;Scoring Preview</source>
        <translation>Mostrar &amp;vista previa de puntos</translation>
    </message>
    <message>
        <source>&amp;Animate Rolling</source>
        <translation>&amp;Animar las tiradas</translation>
    </message>
    <message>
        <source>Computer S&amp;trength</source>
        <translation>&amp;Nivel del ordenador</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>Nivel del ordenador</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Casual</source>
        <translation>&amp;Ocasional</translation>
    </message>
    <message>
        <source>Scoring Su&amp;mmary...</source>
        <translation>Res&amp;umen de puntos...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores puntuaciones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Contenido...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Tarno.html</source>
        <comment>the file name of the help in this language</comment>
        <translation>Tarno_es.html</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Error del archivo de datos</translation>
    </message>
    <message>
        <source>The data file could not be written.
The options and players were not saved.</source>
        <translation>No se pudo escribir el archivo de datos.
No se han guardado las opciones ni los jugadores.</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Entrenador</translation>
    </message>
    <message>
        <source>Tarno - Enable Keyboard</source>
        <translation>Tarno - Activar el teclado</translation>
    </message>
    <message>
        <source>Do you want to enable keyboard use?</source>
        <translation>¿Quiere jugar con el teclado?</translation>
    </message>
    <message>
        <source>Tarno - Confirm</source>
        <translation>Tarno - Confirmar</translation>
    </message>
    <message>
        <source>No dice selected.
Are you satisfied with the roll?</source>
        <translation>No hay dados seleccionados.
¿Está conforme con la tirada?</translation>
    </message>
    <message>
        <source>Take a zero?</source>
        <translation>¿Anotar un cero?</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lento</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápido</translation>
    </message>
    <message>
        <source>Skip to my turn</source>
        <translation>Saltar a mi turno</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ronda %1/%2</translation>
    </message>
    <message>
        <source>Roll %1 of %2</source>
        <translation>Tirada %1 de %2</translation>
    </message>
    <message>
        <source>Left %1 of %2</source>
        <translation>Izda. %1 de %2</translation>
    </message>
    <message>
        <source>Tarno - Data File Busy</source>
        <translation>Tarno - Archivo de datos ocupado</translation>
    </message>
    <message>
        <source>Names in the data file &apos;%1&apos; were stored damaged
and have been repaired; they now read:</source>
        <translation>Algunos nombres del archivo de datos &apos;%1&apos; estaban dañados
y se han reparado; ahora son:</translation>
    </message>
    <message>
        <source>Tarno - Data File Repaired</source>
        <translation>Tarno - Archivo de datos reparado</translation>
    </message>
    <message>
        <source>Show Hints on the Board</source>
        <translation>Mostrar pistas en el tablero</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Keep &amp;Unfinished Game</source>
        <translation>&amp;Guardar la partida sin terminar</translation>
    </message>
    <message>
        <source>It was kept by another version of Tarno.</source>
        <translation>La guardó otra versión de Tarno.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players.</source>
        <translation>%1 ya no está entre los jugadores.</translation>
    </message>
    <message>
        <source>Its file is damaged.</source>
        <translation>Su archivo está dañado.</translation>
    </message>
    <message>
        <source>Tarno - Unfinished Game</source>
        <translation>Tarno - Partida sin terminar</translation>
    </message>
    <message>
        <source>The unfinished game could not be restored and has been removed.</source>
        <translation>La partida sin terminar no se pudo restaurar y se ha eliminado.</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>12&amp;5%</source>
        <translation>12&amp;5 %</translation>
    </message>
    <message>
        <source>15&amp;0%</source>
        <translation>15&amp;0 %</translation>
    </message>
    <message>
        <source>&amp;200%</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;300%</source>
        <translation>&amp;300 %</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
another program is using it.

Retry to wait for it again; Cancel plays on without the
stored options and players (nothing of them is changed).</source>
        <translation>No se pudo leer el archivo de datos &apos;%1&apos;
porque otro programa lo está usando.

Reintentar vuelve a esperarlo; Cancelar sigue sin las
opciones y jugadores guardados (no se cambia nada de ellos).</translation>
    </message>
    <message>
        <source>Expert (plays to &amp;win)</source>
        <translation>Experto (juega para &amp;ganar)</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source> Tarno - New Game</source>
        <translation> Tarno - Nueva partida</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <translation>¿Jugar otra partida?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>frmPlayerResults</name>
    <message>
        <source>Tarno - Results</source>
        <translation>Tarno - Resultados</translation>
    </message>
    <message>
        <source>You scored: 0</source>
        <translation>Puntuación: 0</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sesión:</translation>
    </message>
    <message>
        <source>All-time:</source>
        <translation>Histórico:</translation>
    </message>
    <message>
        <source>Session high</source>
        <translation>Máximo de la sesión</translation>
    </message>
    <message>
        <source>Session low</source>
        <translation>Mínimo de la sesión</translation>
    </message>
    <message>
        <source>Session average</source>
        <translation>Media de la sesión</translation>
    </message>
    <message>
        <source>All-time high</source>
        <translation>Máximo histórico</translation>
    </message>
    <message>
        <source>All-time low</source>
        <translation>Mínimo histórico</translation>
    </message>
    <message>
        <source>All-time average</source>
        <translation>Media histórica</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>%1&apos;s Results:</source>
        <translation>Resultados de %1:</translation>
    </message>
    <message>
        <source>%1 Scored: %2</source>
        <translation>%1 ha conseguido %2 puntos</translation>
    </message>
    <message>
        <source>Congratulations, a new session high!</source>
        <translation>¡Enhorabuena, nuevo máximo de la sesión!</translation>
    </message>
    <message>
        <source>A new session low! Better luck next time!</source>
        <translation>¡Nuevo mínimo de la sesión! ¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>You bettered your session average...</source>
        <translation>Ha mejorado su media de la sesión...</translation>
    </message>
    <message>
        <source>Brought your session average down...</source>
        <translation>Ha bajado su media de la sesión...</translation>
    </message>
    <message>
        <source>Your session average didn&apos;t change...</source>
        <translation>Su media de la sesión no cambia...</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Error del archivo de datos</translation>
    </message>
    <message>
        <source>The data file could not be written.
The results of this game were not saved.</source>
        <translation>No se pudo escribir el archivo de datos.
Los resultados de esta partida no se han guardado.</translation>
    </message>
    <message>
        <source>An all-time low! Better luck next time!</source>
        <translation>¡Mínimo histórico! ¡Más suerte la próxima vez!</translation>
    </message>
    <message>
        <source>Congratulations, an all-time high!</source>
        <translation>¡Enhorabuena, máximo histórico!</translation>
    </message>
    <message>
        <source>You bettered your overall average...</source>
        <translation>Ha mejorado su media general...</translation>
    </message>
    <message>
        <source>Brought your overall average down...</source>
        <translation>Ha bajado su media general...</translation>
    </message>
    <message>
        <source>Your overall average didn&apos;t change...</source>
        <translation>Su media general no cambia...</translation>
    </message>
</context>
<context>
    <name>frmPlayers</name>
    <message>
        <source> Tarno - Change Players</source>
        <translation> Tarno - Cambiar jugadores</translation>
    </message>
    <message>
        <source>Selected Players:</source>
        <translation>Jugadores elegidos:</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Jugador %1:</translation>
    </message>
    <message>
        <source>Select player #%1.</source>
        <translation>Elegir el jugador %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Add/Remove Players</source>
        <translation>Añadir/quitar jugadores</translation>
    </message>
    <message>
        <source>Select player to remove, or enter name to add.</source>
        <translation>Elija el jugador que quitar o escriba el nombre que añadir.</translation>
    </message>
    <message>
        <source>Player to add or remove</source>
        <translation>Jugador que añadir o quitar</translation>
    </message>
    <message>
        <source>Add the player to the list.</source>
        <translation>Añadir el jugador a la lista.</translation>
    </message>
    <message>
        <source>Remove the selected player from the list.</source>
        <translation>Quitar de la lista el jugador elegido.</translation>
    </message>
    <message>
        <source>Note: to be able to add or remove players, the file &apos;Tarno.dat&apos; must exist in the same directory at the program file &apos;%1&apos;. </source>
        <translation>Nota: para añadir o quitar jugadores, el archivo &apos;Tarno.dat&apos; debe estar en la misma carpeta que el programa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>Play with the currently selected players.</source>
        <translation>Jugar con los jugadores elegidos.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Play with the previously selected players.</source>
        <translation>Jugar con los jugadores de antes.</translation>
    </message>
    <message>
        <source>Tarno - Please Enter a Name</source>
        <translation>Tarno - Escriba un nombre</translation>
    </message>
    <message>
        <source>Please enter a name to add.</source>
        <translation>Escriba el nombre que desea añadir.</translation>
    </message>
    <message>
        <source>Tarno - Already Have Player</source>
        <translation>Tarno - El jugador ya existe</translation>
    </message>
    <message>
        <source>Cannot add player; the player already exists.</source>
        <translation>No se puede añadir el jugador: ya existe.</translation>
    </message>
    <message>
        <source>Tarno - Cannot Open Data File</source>
        <translation>Tarno - No se puede abrir el archivo de datos</translation>
    </message>
    <message>
        <source>There is an error in the data file.
The information will not be saved.</source>
        <translation>Hay un error en el archivo de datos.
La información no se guardará.</translation>
    </message>
    <message>
        <source>Tarno - Cannot Remove</source>
        <translation>Tarno - No se puede quitar</translation>
    </message>
    <message>
        <source>Player not found - cannot remove player.</source>
        <translation>Jugador no encontrado: no se puede quitar.</translation>
    </message>
    <message>
        <source>Cannot remove a player
that is currently selected.</source>
        <translation>No se puede quitar un jugador
que está elegido.</translation>
    </message>
    <message>
        <source>Tarno - Confirm Delete</source>
        <translation>Tarno - Confirmar borrado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this player? All saved information
for the player will be lost.</source>
        <translation>¿Seguro que quiere borrar
este jugador? Se perderá toda
su información guardada.</translation>
    </message>
    <message>
        <source>There is an error in the data file.
The removal will not be saved.</source>
        <translation>Hay un error en el archivo de datos.
El borrado no se guardará.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Error del archivo de datos</translation>
    </message>
    <message>
        <source>Tarno - Data File Busy</source>
        <translation>Tarno - Archivo de datos ocupado</translation>
    </message>
    <message>
        <source>Note: the file &apos;Tarno.dat&apos; is in use by another program; close this window and open it again to add or remove players.</source>
        <translation>Nota: otro programa está usando el archivo &apos;Tarno.dat&apos;; cierre esta ventana y ábrala de nuevo para añadir o quitar jugadores.</translation>
    </message>
    <message>
        <source>Names in the data file &apos;%1&apos; were stored damaged
and have been repaired; they now read:</source>
        <translation>Algunos nombres del archivo de datos &apos;%1&apos; estaban dañados
y se han reparado; ahora son:</translation>
    </message>
    <message>
        <source>Tarno - Data File Repaired</source>
        <translation>Tarno - Archivo de datos reparado</translation>
    </message>
    <message>
        <source>Tarno - Cannot Add Player</source>
        <translation>Tarno - No se puede añadir el jugador</translation>
    </message>
    <message>
        <source>Cannot add player; names such as &quot;Computer 2&quot;
are kept for the computer&apos;s seats.</source>
        <translation>No se puede añadir el jugador: los nombres como &quot;Ordenador 2&quot;
están reservados a los puestos del ordenador.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written: it is write-protected.
Players cannot be added or removed.</source>
        <translation>No se puede escribir en el archivo de datos &apos;%1&apos; porque está protegido contra escritura.
No se pueden añadir ni quitar jugadores.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written: the disk is full.
Players cannot be added or removed.</source>
        <translation>No se puede escribir en el archivo de datos &apos;%1&apos; porque el disco está lleno.
No se pueden añadir ni quitar jugadores.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
it is write-protected.
Players cannot be added or removed until it is free.</source>
        <translation>No se pudo leer el archivo de datos &apos;%1&apos;
porque está protegido contra escritura.
No se pueden añadir ni quitar jugadores hasta que quede libre.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
the disk is full.
Players cannot be added or removed until it is free.</source>
        <translation>No se pudo leer el archivo de datos &apos;%1&apos;
porque el disco está lleno.
No se pueden añadir ni quitar jugadores hasta que quede libre.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
another program is using it.
Players cannot be added or removed until it is free.</source>
        <translation>No se pudo leer el archivo de datos &apos;%1&apos;
porque otro programa lo está usando.
No se pueden añadir ni quitar jugadores hasta que quede libre.</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>Tarno - Scoring Summary</source>
        <translation>Tarno - Resumen de puntos</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izda.:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Dcha.:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Tarnos:</source>
        <translation>Tarnos:</translation>
    </message>
    <message>
        <source>Row %1 player</source>
        <translation>Fila %1 jugador</translation>
    </message>
    <message>
        <source>Row %1 left</source>
        <translation>Fila %1 izquierda</translation>
    </message>
    <message>
        <source>Row %1 right</source>
        <translation>Fila %1 derecha</translation>
    </message>
    <message>
        <source>Row %1 bonus</source>
        <translation>Fila %1 bonus</translation>
    </message>
    <message>
        <source>Row %1 total</source>
        <translation>Fila %1 total</translation>
    </message>
    <message>
        <source>Row %1 Tarnos</source>
        <translation>Fila %1 Tarnos</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totales:</translation>
    </message>
    <message>
        <source>Totals left</source>
        <translation>Total izquierda</translation>
    </message>
    <message>
        <source>Totals right</source>
        <translation>Total derecha</translation>
    </message>
    <message>
        <source>Totals bonus</source>
        <translation>Total bonus</translation>
    </message>
    <message>
        <source>Totals total</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Totals Tarnos</source>
        <translation>Total Tarnos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Winner: %1, total %2.</source>
        <translation>Ganador: %1, total %2.</translation>
    </message>
    <message>
        <source>Leading: %1, total %2.</source>
        <translation>En cabeza: %1, total %2.</translation>
    </message>
    <message>
        <source>Winners: %1, total %2 each.</source>
        <translation>Ganadores: %1, total %2 cada uno.</translation>
    </message>
    <message>
        <source>Leading: %1, total %2 each.</source>
        <translation>En cabeza: %1, total %2 cada uno.</translation>
    </message>
    <message>
        <source>Winners: %1 seats tied, total %2 each.</source>
        <translation>Ganadores: %1 puestos empatados, total %2 cada uno.</translation>
    </message>
    <message>
        <source>Leading: %1 seats tied, total %2 each.</source>
        <translation>En cabeza: %1 puestos empatados, total %2 cada uno.</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>&lt; Computer &gt;</source>
        <translation>&lt; Ordenador &gt;</translation>
    </message>
    <message>
        <source>&lt; None &gt;</source>
        <translation>&lt; Ninguno &gt;</translation>
    </message>
    <message>
        <source>&lt; Player %1 &gt;</source>
        <translation>&lt; Jugador %1 &gt;</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordenador %1</translation>
    </message>
</context>
<context>
    <name>modDatabase</name>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Error del archivo de datos</translation>
    </message>
    <message>
        <source>There was an error opening the
data file. Please make sure the file
&apos;Tarno.dat&apos; exists in this directory.</source>
        <translation>No se pudo abrir el archivo
de datos. Compruebe que el archivo
&apos;Tarno.dat&apos; está en esta carpeta.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written.
Options, players and scores will not be saved.</source>
        <translation>No se puede escribir en el archivo de datos &apos;%1&apos;.
Las opciones, los jugadores y las puntuaciones no se guardarán.</translation>
    </message>
</context>
</TS>
