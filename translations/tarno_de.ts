<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>no face</source>
        <translation>keine Augenzahl</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>not rolled yet</source>
        <translation>noch nicht gewürfelt</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>rollt</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <translation>%1, gehalten</translation>
    </message>
    <message>
        <source>%1, to be rolled</source>
        <translation>%1, wird gewürfelt</translation>
    </message>
    <message>
        <source>would score %1</source>
        <translation>brächte %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>%1, filled</source>
        <translation>%1, belegt</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Links: %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Rechts: %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Neues Spiel.</translation>
    </message>
    <message>
        <source>Dice accepted: %1.</source>
        <translation>Würfel angenommen: %1.</translation>
    </message>
    <message>
        <source>Roll %1 of 3: %2. All kept.</source>
        <translation>Wurf %1 von 3: %2. Alle gehalten.</translation>
    </message>
    <message>
        <source>Die %1 kept.</source>
        <translation>Würfel %1 gehalten.</translation>
    </message>
    <message>
        <source>Die %1 to be rolled.</source>
        <translation>Würfel %1 wird gewürfelt.</translation>
    </message>
    <message>
        <source>%1 scored %2 in %3 and a bonus of %4, total %5.</source>
        <translation>%1 erzielt %2 bei %3 und einen Bonus von %4, Summe %5.</translation>
    </message>
    <message>
        <source>%1 scored %2 in %3, total %4.</source>
        <translation>%1 erzielt %2 bei %3, Summe %4.</translation>
    </message>
    <message>
        <source>%1&apos;s scoreboard is full.</source>
        <translation>Der Spielzettel von %1 ist voll.</translation>
    </message>
    <message>
        <source>%1 keeps all five dice.</source>
        <translation>%1 hält alle fünf Würfel.</translation>
    </message>
    <message>
        <source>%1 rolls all five dice again.</source>
        <translation>%1 würfelt alle fünf Würfel neu.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls one die.</source>
        <translation>%1 hält %2 und würfelt einen Würfel.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls two dice.</source>
        <translation>%1 hält %2 und würfelt zwei Würfel.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls three dice.</source>
        <translation>%1 hält %2 und würfelt drei Würfel.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls four dice.</source>
        <translation>%1 hält %2 und würfelt vier Würfel.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the faces kept</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1: ein.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1: aus.</translation>
    </message>
    <message>
        <source>Undone: %1 in %2.</source>
        <translation>Rückgängig gemacht: %1 in %2.</translation>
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
        <translation>Tarno - Fehler in der Datendatei</translation>
    </message>
    <message>
        <source>There was an error opening the data file.
High scores will not be saved.</source>
        <translation>Die Datendatei konnte nicht geöffnet werden.
Bestleistungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The data file could not be written.
The high score was not saved.</source>
        <translation>Die Datendatei konnte nicht geschrieben werden.
Die Bestleistung wurde nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>keep all and accept</source>
        <translation>alle halten und annehmen</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>alle fünf würfeln</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>%1 gehalten</translation>
    </message>
</context>
<context>
    <name>DataLocation</name>
    <message>
        <source>Your own copy of the data file could not be made at &apos;%1&apos; (%2). Options, players and scores will not be saved.</source>
        <translation>Die eigene Kopie der Datendatei konnte unter &apos;%1&apos; nicht angelegt werden (%2). Optionen, Spieler und Punktestände werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>the installed data file &apos;%1&apos; is damaged</source>
        <translation>die installierte Datendatei &apos;%1&apos; ist beschädigt</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made</source>
        <translation>der Ordner &apos;%1&apos; konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
    </message>
    <message>
        <source>Tarno</source>
        <translation>Tarno</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Score total of ones showing.</source>
        <translation>Summe der Einsen.</translation>
    </message>
    <message>
        <source>Score total of twos showing.</source>
        <translation>Summe der Zweien.</translation>
    </message>
    <message>
        <source>Score total of threes showing.</source>
        <translation>Summe der Dreien.</translation>
    </message>
    <message>
        <source>Score total of fours showing.</source>
        <translation>Summe der Vieren.</translation>
    </message>
    <message>
        <source>Score total of fives showing.</source>
        <translation>Summe der Fünfen.</translation>
    </message>
    <message>
        <source>Score total of sixes showing.</source>
        <translation>Summe der Sechsen.</translation>
    </message>
    <message>
        <source>Three of one die type. (Score total of die showing.)</source>
        <translation>Drei gleiche Würfel. (Summe aller Würfel.)</translation>
    </message>
    <message>
        <source>Four of one die type. (Score total of die showing.)</source>
        <translation>Vier gleiche Würfel. (Summe aller Würfel.)</translation>
    </message>
    <message>
        <source>Two of a kind + three of a kind. (Score 25.)</source>
        <translation>Ein Paar und drei gleiche. (25 Punkte.)</translation>
    </message>
    <message>
        <source>1-2-3-4, 2-3-4-5, or 3-4-5-6. (Score 30.)</source>
        <translation>1-2-3-4, 2-3-4-5 oder 3-4-5-6. (30 Punkte.)</translation>
    </message>
    <message>
        <source>1-2-3-4-5 or 2-3-4-5-6. (Score 35.)</source>
        <translation>1-2-3-4-5 oder 2-3-4-5-6. (35 Punkte.)</translation>
    </message>
    <message>
        <source>Five of one die type. (Score 50.)</source>
        <translation>Fünf gleiche Würfel. (50 Punkte.)</translation>
    </message>
    <message>
        <source>Score total of die showing.</source>
        <translation>Summe aller Würfel.</translation>
    </message>
</context>
<context>
    <name>TurnModel</name>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Please select a scoring category.</source>
        <translation>Bitte ein Feld zum Eintragen wählen.</translation>
    </message>
    <message>
        <source>Scoring category</source>
        <translation>Feld zum Eintragen</translation>
    </message>
    <message>
        <source>%1&apos;s Scoreboard</source>
        <translation>Spielzettel von %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn. Please roll.</source>
        <translation>%1 ist dran. Bitte würfeln.</translation>
    </message>
</context>
<context>
    <name>WaitNotice</name>
    <message>
        <source>Waiting for the data file &apos;%1&apos;, which another program is using...</source>
        <translation>Warten auf die Datendatei &apos;%1&apos;, die ein anderes Programm benutzt...</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Built with Qt and SQLite. The dice are drawn by the program itself.</source>
        <translation>Erstellt mit Qt und SQLite. Die Würfel zeichnet das Programm selbst.</translation>
    </message>
    <message>
        <source>Programmed by the Tarno team</source>
        <translation>Programmiert vom Tarno-Team</translation>
    </message>
    <message>
        <source>Tarno</source>
        <translation>Tarno</translation>
    </message>
    <message>
        <source>Version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About Tarno</source>
        <translation>Über Tarno</translation>
    </message>
    <message>
        <source>Picture of five dice</source>
        <translation>Bild von fünf Würfeln</translation>
    </message>
    <message>
        <source>Title and version</source>
        <translation>Titel und Version</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Tarno - Coach</source>
        <translation>Tarno - Trainer</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>Working out best play</source>
        <translation>Optimales Spiel wird berechnet</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Möglichkeiten</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>&amp;Say Advice</source>
        <translation>Rat &amp;sprechen</translation>
    </message>
    <message>
        <source>Say the best option and what the option set up now costs (Ctrl+B).</source>
        <translation>Die beste Möglichkeit sagen und was die eingestellte kostet (Strg+B).</translation>
    </message>
    <message>
        <source>Say Advice</source>
        <translation>Rat sprechen</translation>
    </message>
    <message>
        <source>Coach: %1.</source>
        <translation>Trainer: %1.</translation>
    </message>
    <message>
        <source>%1 cost %2 points; best was %3</source>
        <translation>%1 kostete %2 Punkte; am besten war %3</translation>
    </message>
    <message>
        <source>%1 was best play</source>
        <translation>%1 war optimal</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Optimales Spiel wird berechnet...</translation>
    </message>
    <message>
        <source>No turn in play.</source>
        <translation>Gerade ist niemand am Zug.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. Expected final score with best play: %2.</source>
        <translation>%1 ist dran. Erwartetes Endergebnis bei optimalem Spiel: %2.</translation>
    </message>
    <message>
        <source>%1 is rolling.</source>
        <translation>%1 würfelt.</translation>
    </message>
    <message>
        <source>No choice to make now</source>
        <translation>Gerade nichts zu entscheiden</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Best sets of dice to &amp;keep after roll %1:</source>
        <translation>Beste Würfel zum &amp;Halten nach Wurf %1:</translation>
    </message>
    <message>
        <source>%1 (set up now)</source>
        <translation>%1 (eingestellt)</translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation>%1, erwartet %2</translation>
    </message>
    <message>
        <source>Set up now: %1, %2 points short of the best.</source>
        <translation>Eingestellt: %1, %2 Punkte weniger als das Beste.</translation>
    </message>
    <message>
        <source>Set up now: %1, the best.</source>
        <translation>Eingestellt: %1, das Beste.</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Best: %3, expected final score %4.</source>
        <translation>%1, Wurf %2 von 3. Am besten: %3, erwartetes Endergebnis %4.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Open &amp;categories with dice %1:</source>
        <translation>Freie &amp;Felder mit den Würfeln %1:</translation>
    </message>
    <message>
        <source>%1, scores %2 now, expected %3</source>
        <translation>%1, bringt jetzt %2, erwartet %3</translation>
    </message>
    <message>
        <source>%1, choose a category. Best: %2, scoring %3, expected final score %4.</source>
        <translation>%1, bitte ein Feld wählen. Am besten: %2 mit %3 Punkten, erwartetes Endergebnis %4.</translation>
    </message>
    <message>
        <source>&amp;Decisions of %1 in this game:</source>
        <translation>&amp;Entscheidungen von %1 in diesem Spiel:</translation>
    </message>
    <message>
        <source>&amp;Decisions in this game:</source>
        <translation>&amp;Entscheidungen in diesem Spiel:</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Wurf %1: %2</translation>
    </message>
    <message>
        <source>Roll %1</source>
        <translation>Wurf %1</translation>
    </message>
    <message>
        <source>Turn %1, %2, cost %3, best %4</source>
        <translation>Zug %1, %2, Verlust %3, am besten %4</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <translation>Zug %1, %2</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Spiel vorbei.</translation>
    </message>
    <message>
        <source>Cost so far: %1 points.</source>
        <translation>Verlust bisher: %1 Punkte.</translation>
    </message>
    <message>
        <source>Last decision: %1.</source>
        <translation>Letzte Entscheidung: %1.</translation>
    </message>
    <message>
        <source>Whose decisions</source>
        <translation>Wessen Entscheidungen</translation>
    </message>
    <message>
        <source>Cost (points)</source>
        <translation>Verlust (Punkte)</translation>
    </message>
    <message>
        <source>Expected (points)</source>
        <translation>Erwartet (Punkte)</translation>
    </message>
    <message>
        <source>Short by (points)</source>
        <translation>Weniger (Punkte)</translation>
    </message>
    <message>
        <source>Scores now (points)</source>
        <translation>Jetzt (Punkte)</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Aktueller Spieler</translation>
    </message>
    <message>
        <source>%1 lost %2 points to best play this game: %3% of its value.</source>
        <translation>%1 hat in diesem Spiel %2 Punkte gegenüber optimalem Spiel verloren: %3 % seines Werts.</translation>
    </message>
    <message>
        <source>You lost %1 points to best play this game: %2% of its value.</source>
        <translation>Sie haben in diesem Spiel %1 Punkte gegenüber optimalem Spiel verloren: %2 % seines Werts.</translation>
    </message>
    <message>
        <source>%1 scored %2 points above best play&apos;s value this game: %3% of it.</source>
        <translation>%1 hat in diesem Spiel %2 Punkte mehr erzielt, als bei optimalem Spiel zu erwarten war: %3 % davon.</translation>
    </message>
    <message>
        <source>You scored %1 points above best play&apos;s value this game: %2% of it.</source>
        <translation>Sie haben in diesem Spiel %1 Punkte mehr erzielt, als bei optimalem Spiel zu erwarten war: %2 % davon.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Chancen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Chance of winning</source>
        <translation>Siegchance</translation>
    </message>
    <message>
        <source>Chance of a high score</source>
        <translation>Chance auf die Bestenliste</translation>
    </message>
    <message>
        <source>computing</source>
        <translation>wird berechnet</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Plays to win: working it out...</source>
        <translation>%1, Wurf %2 von 3. Spielt auf Sieg: wird berechnet...</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Plays to win: %3.</source>
        <translation>%1, Wurf %2 von 3. Spielt auf Sieg: %3.</translation>
    </message>
    <message>
        <source>%1, choose a category. Plays to win: working it out...</source>
        <translation>%1, wähle ein Feld. Spielt auf Sieg: wird berechnet...</translation>
    </message>
    <message>
        <source>%1, choose a category. Plays to win: %2, scoring %3.</source>
        <translation>%1, wähle ein Feld. Spielt auf Sieg: %2 mit %3 Punkten.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Each player&apos;s chance of finishing first, every player playing on as the Expert does; a tie for first is shared equally.</source>
        <translation>Die Chance jedes Spielers, als Erster abzuschließen, wenn alle wie der Experte weiterspielen; ein Gleichstand an der Spitze wird zu gleichen Teilen geteilt.</translation>
    </message>
    <message>
        <source>The high score table cannot be read now.</source>
        <translation>Die Bestenliste kann gerade nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The chance of a final score above %1, the lowest of the high scores, playing on as the Expert does.</source>
        <translation>Die Chance auf ein Endergebnis über %1, dem niedrigsten Eintrag der Bestenliste, wenn wie der Experte weitergespielt wird.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a seat&apos;s name and its chance</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Chances: computing.</source>
        <translation>Chancen: werden berechnet.</translation>
    </message>
    <message>
        <source>Chance of a high score: %1.</source>
        <translation>Chance auf die Bestenliste: %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a seat&apos;s name and its chance in a sentence</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Chances: %1.</source>
        <translation>Chancen: %1.</translation>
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
        <translation>Tarno-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(no help file named)</source>
        <translation>(keine Hilfedatei angegeben)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tarno Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The game goes on without it. Installing Tarno again puts the help file back beside the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tarno-Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei wurde nicht gefunden:&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Das Spiel geht ohne sie weiter. Wird Tarno neu installiert, liegt die Hilfedatei wieder neben dem Programm.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScoreNotify</name>
    <message>
        <source>Tarno - High Score</source>
        <translation>Tarno - Bestleistung</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You got a High Score!</source>
        <translation>Das ist eine Bestleistung!</translation>
    </message>
    <message>
        <source>(Please enter your name as you want it to appear.)</source>
        <translation>(Bitte den Namen so eingeben, wie er erscheinen soll.)</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
</context>
<context>
    <name>frmHighScores</name>
    <message>
        <source>Tarno - High Scores</source>
        <translation>Tarno - Bestenliste</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Line %1 player</source>
        <translation>Zeile %1 Spieler</translation>
    </message>
    <message>
        <source>Line %1 score</source>
        <translation>Zeile %1 Punkte</translation>
    </message>
    <message>
        <source>Line %1 date</source>
        <translation>Zeile %1 Datum</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>MMM. d, yyyy</source>
        <comment>QDate format of the high scores&apos; dates</comment>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Ones....</source>
        <translation>Einser...</translation>
    </message>
    <message>
        <source>Twos....</source>
        <translation>Zweier..</translation>
    </message>
    <message>
        <source>Threes..</source>
        <translation>Dreier...</translation>
    </message>
    <message>
        <source>Fours....</source>
        <translation>Vierer...</translation>
    </message>
    <message>
        <source>Fives....</source>
        <translation>Fünfer...</translation>
    </message>
    <message>
        <source>Sixes....</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Three of a Kind..</source>
        <translation>Dreierpasch....</translation>
    </message>
    <message>
        <source>Four of a Kind....</source>
        <translation>Viererpasch....</translation>
    </message>
    <message>
        <source>Full House.........</source>
        <translation>Full House.........</translation>
    </message>
    <message>
        <source>Small Straight....</source>
        <translation>Kleine Straße...</translation>
    </message>
    <message>
        <source>Large Straight...</source>
        <translation>Große Straße....</translation>
    </message>
    <message>
        <source>Tarno................</source>
        <translation>Tarno................</translation>
    </message>
    <message>
        <source>Chance.............</source>
        <translation>Chance.............</translation>
    </message>
    <message>
        <source>Tarno</source>
        <translation>Tarno</translation>
    </message>
    <message>
        <source>Roll or accept roll.</source>
        <translation>Würfeln oder den Wurf annehmen.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Left......</source>
        <translation>Links....</translation>
    </message>
    <message>
        <source>Right....</source>
        <translation>Rechts..</translation>
    </message>
    <message>
        <source>Bonus..</source>
        <translation>Bonus..</translation>
    </message>
    <message>
        <source>Total....</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Change &amp;Players...</source>
        <translation>&amp;Spieler ändern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Remember Players</source>
        <translation>Spieler &amp;merken</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>&amp;Tastatur verwenden</translation>
    </message>
    <message>
        <source>Show &amp;Scoring Preview</source>
        <translation>&amp;Punktevorschau zeigen</translation>
    </message>
    <message>
        <source>&amp;Animate Rolling</source>
        <translation>Würfeln &amp;animieren</translation>
    </message>
    <message>
        <source>Computer S&amp;trength</source>
        <translation>&amp;Computerstärke</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>Computerstärke</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>&amp;Casual</source>
        <translation>&amp;Gelegenheitsspieler</translation>
    </message>
    <message>
        <source>Scoring Su&amp;mmary...</source>
        <translation>Punkte&amp;übersicht...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Bestenliste...</translation>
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
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Tarno...</translation>
    </message>
    <message>
        <source>Tarno.html</source>
        <comment>the file name of the help in this language</comment>
        <translation>Tarno_de.html</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Fehler in der Datendatei</translation>
    </message>
    <message>
        <source>The data file could not be written.
The options and players were not saved.</source>
        <translation>Die Datendatei konnte nicht geschrieben werden.
Optionen und Spieler wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>T&amp;rainer</translation>
    </message>
    <message>
        <source>Tarno - Enable Keyboard</source>
        <translation>Tarno - Tastatur einschalten</translation>
    </message>
    <message>
        <source>Do you want to enable keyboard use?</source>
        <translation>Möchten Sie mit der Tastatur spielen?</translation>
    </message>
    <message>
        <source>Tarno - Confirm</source>
        <translation>Tarno - Bestätigen</translation>
    </message>
    <message>
        <source>No dice selected.
Are you satisfied with the roll?</source>
        <translation>Keine Würfel ausgewählt.
Sind Sie mit dem Wurf zufrieden?</translation>
    </message>
    <message>
        <source>Take a zero?</source>
        <translation>Eine Null eintragen?</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>Skip to my turn</source>
        <translation>Zu meinem Zug springen</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runde %1/%2</translation>
    </message>
    <message>
        <source>Roll %1 of %2</source>
        <translation>Wurf %1 von %2</translation>
    </message>
    <message>
        <source>Left %1 of %2</source>
        <translation>Links %1/%2</translation>
    </message>
    <message>
        <source>Tarno - Data File Busy</source>
        <translation>Tarno - Datendatei belegt</translation>
    </message>
    <message>
        <source>Names in the data file &apos;%1&apos; were stored damaged
and have been repaired; they now read:</source>
        <translation>Namen in der Datendatei &apos;%1&apos; waren beschädigt gespeichert
und wurden repariert; sie lauten jetzt:</translation>
    </message>
    <message>
        <source>Tarno - Data File Repaired</source>
        <translation>Tarno - Datendatei repariert</translation>
    </message>
    <message>
        <source>Show Hints on the Board</source>
        <translation>Hinweise auf dem Spielbrett zeigen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Keep &amp;Unfinished Game</source>
        <translation>Unfertiges Spiel be&amp;halten</translation>
    </message>
    <message>
        <source>It was kept by another version of Tarno.</source>
        <translation>Es wurde von einer anderen Version von Tarno aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players.</source>
        <translation>%1 ist nicht mehr unter den Spielern.</translation>
    </message>
    <message>
        <source>Its file is damaged.</source>
        <translation>Seine Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Tarno - Unfinished Game</source>
        <translation>Tarno - Unfertiges Spiel</translation>
    </message>
    <message>
        <source>The unfinished game could not be restored and has been removed.</source>
        <translation>Das unfertige Spiel konnte nicht wiederhergestellt werden und wurde entfernt.</translation>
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
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
another program is using it.

Retry to wait for it again; Cancel plays on without the
stored options and players (nothing of them is changed).</source>
        <translation>Die Datendatei &apos;%1&apos; konnte nicht gelesen werden,
weil ein anderes Programm sie benutzt.

Wiederholen wartet erneut auf sie; Abbrechen spielt ohne die
gespeicherten Optionen und Spieler weiter (an ihnen ändert sich nichts).</translation>
    </message>
    <message>
        <source>Expert (plays to &amp;win)</source>
        <translation>Experte (spielt auf S&amp;ieg)</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source> Tarno - New Game</source>
        <translation> Tarno - Neues Spiel</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <translation>Noch ein Spiel?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>frmPlayerResults</name>
    <message>
        <source>Tarno - Results</source>
        <translation>Tarno - Ergebnis</translation>
    </message>
    <message>
        <source>You scored: 0</source>
        <translation>Ergebnis: 0</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Höchst</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Tiefst</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sitzung:</translation>
    </message>
    <message>
        <source>All-time:</source>
        <translation>Insgesamt:</translation>
    </message>
    <message>
        <source>Session high</source>
        <translation>Höchstwert der Sitzung</translation>
    </message>
    <message>
        <source>Session low</source>
        <translation>Tiefstwert der Sitzung</translation>
    </message>
    <message>
        <source>Session average</source>
        <translation>Schnitt der Sitzung</translation>
    </message>
    <message>
        <source>All-time high</source>
        <translation>Höchstwert insgesamt</translation>
    </message>
    <message>
        <source>All-time low</source>
        <translation>Tiefstwert insgesamt</translation>
    </message>
    <message>
        <source>All-time average</source>
        <translation>Schnitt insgesamt</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>%1&apos;s Results:</source>
        <translation>Ergebnisse von %1:</translation>
    </message>
    <message>
        <source>%1 Scored: %2</source>
        <translation>%1 erzielt %2 Punkte</translation>
    </message>
    <message>
        <source>Congratulations, a new session high!</source>
        <translation>Glückwunsch, neuer Höchstwert der Sitzung!</translation>
    </message>
    <message>
        <source>A new session low! Better luck next time!</source>
        <translation>Neuer Tiefstwert der Sitzung! Mehr Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>You bettered your session average...</source>
        <translation>Der Schnitt der Sitzung steigt...</translation>
    </message>
    <message>
        <source>Brought your session average down...</source>
        <translation>Der Schnitt der Sitzung sinkt...</translation>
    </message>
    <message>
        <source>Your session average didn&apos;t change...</source>
        <translation>Der Schnitt der Sitzung bleibt gleich...</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Fehler in der Datendatei</translation>
    </message>
    <message>
        <source>The data file could not be written.
The results of this game were not saved.</source>
        <translation>Die Datendatei konnte nicht geschrieben werden.
Die Ergebnisse dieses Spiels wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>An all-time low! Better luck next time!</source>
        <translation>Tiefstwert aller Zeiten! Mehr Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>Congratulations, an all-time high!</source>
        <translation>Glückwunsch, Höchstwert aller Zeiten!</translation>
    </message>
    <message>
        <source>You bettered your overall average...</source>
        <translation>Der Gesamtschnitt steigt...</translation>
    </message>
    <message>
        <source>Brought your overall average down...</source>
        <translation>Der Gesamtschnitt sinkt...</translation>
    </message>
    <message>
        <source>Your overall average didn&apos;t change...</source>
        <translation>Der Gesamtschnitt bleibt gleich...</translation>
    </message>
</context>
<context>
    <name>frmPlayers</name>
    <message>
        <source> Tarno - Change Players</source>
        <translation> Tarno - Spieler ändern</translation>
    </message>
    <message>
        <source>Selected Players:</source>
        <translation>Gewählte Spieler:</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Spieler %1:</translation>
    </message>
    <message>
        <source>Select player #%1.</source>
        <translation>Spieler %1 wählen.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Add/Remove Players</source>
        <translation>Spieler hinzufügen/entfernen</translation>
    </message>
    <message>
        <source>Select player to remove, or enter name to add.</source>
        <translation>Spieler zum Entfernen wählen oder Namen zum Hinzufügen eingeben.</translation>
    </message>
    <message>
        <source>Player to add or remove</source>
        <translation>Spieler zum Hinzufügen oder Entfernen</translation>
    </message>
    <message>
        <source>Add the player to the list.</source>
        <translation>Den Spieler in die Liste aufnehmen.</translation>
    </message>
    <message>
        <source>Remove the selected player from the list.</source>
        <translation>Den gewählten Spieler aus der Liste entfernen.</translation>
    </message>
    <message>
        <source>Note: to be able to add or remove players, the file &apos;Tarno.dat&apos; must exist in the same directory at the program file &apos;%1&apos;. </source>
        <translation>Hinweis: Um Spieler hinzuzufügen oder zu entfernen, muss die Datei &apos;Tarno.dat&apos; im selben Verzeichnis liegen wie die Programmdatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
    <message>
        <source>Play with the currently selected players.</source>
        <translation>Mit den gewählten Spielern spielen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Play with the previously selected players.</source>
        <translation>Mit den bisherigen Spielern spielen.</translation>
    </message>
    <message>
        <source>Tarno - Please Enter a Name</source>
        <translation>Tarno - Bitte einen Namen eingeben</translation>
    </message>
    <message>
        <source>Please enter a name to add.</source>
        <translation>Bitte den Namen eingeben, der hinzukommen soll.</translation>
    </message>
    <message>
        <source>Tarno - Already Have Player</source>
        <translation>Tarno - Spieler schon vorhanden</translation>
    </message>
    <message>
        <source>Cannot add player; the player already exists.</source>
        <translation>Spieler nicht hinzugefügt; es gibt ihn schon.</translation>
    </message>
    <message>
        <source>Tarno - Cannot Open Data File</source>
        <translation>Tarno - Datendatei nicht zu öffnen</translation>
    </message>
    <message>
        <source>There is an error in the data file.
The information will not be saved.</source>
        <translation>Die Datendatei enthält einen Fehler.
Die Angaben werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Tarno - Cannot Remove</source>
        <translation>Tarno - Entfernen nicht möglich</translation>
    </message>
    <message>
        <source>Player not found - cannot remove player.</source>
        <translation>Spieler nicht gefunden - er kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove a player
that is currently selected.</source>
        <translation>Ein gewählter Spieler
kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Tarno - Confirm Delete</source>
        <translation>Tarno - Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this player? All saved information
for the player will be lost.</source>
        <translation>Diesen Spieler wirklich löschen?
Alle gespeicherten Angaben
zu ihm gehen verloren.</translation>
    </message>
    <message>
        <source>There is an error in the data file.
The removal will not be saved.</source>
        <translation>Die Datendatei enthält einen Fehler.
Das Entfernen wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Fehler in der Datendatei</translation>
    </message>
    <message>
        <source>Tarno - Data File Busy</source>
        <translation>Tarno - Datendatei belegt</translation>
    </message>
    <message>
        <source>Note: the file &apos;Tarno.dat&apos; is in use by another program; close this window and open it again to add or remove players.</source>
        <translation>Hinweis: Die Datei &apos;Tarno.dat&apos; wird von einem anderen Programm benutzt; schließen Sie dieses Fenster und öffnen Sie es erneut, um Spieler hinzuzufügen oder zu entfernen.</translation>
    </message>
    <message>
        <source>Names in the data file &apos;%1&apos; were stored damaged
and have been repaired; they now read:</source>
        <translation>Namen in der Datendatei &apos;%1&apos; waren beschädigt gespeichert
und wurden repariert; sie lauten jetzt:</translation>
    </message>
    <message>
        <source>Tarno - Data File Repaired</source>
        <translation>Tarno - Datendatei repariert</translation>
    </message>
    <message>
        <source>Tarno - Cannot Add Player</source>
        <translation>Tarno - Spieler nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Cannot add player; names such as &quot;Computer 2&quot;
are kept for the computer&apos;s seats.</source>
        <translation>Spieler nicht hinzugefügt; Namen wie &quot;Computer 2&quot;
sind den Plätzen des Computers vorbehalten.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written: it is write-protected.
Players cannot be added or removed.</source>
        <translation>In die Datendatei &apos;%1&apos; kann nicht geschrieben werden, weil sie schreibgeschützt ist.
Spieler können weder hinzugefügt noch entfernt werden.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written: the disk is full.
Players cannot be added or removed.</source>
        <translation>In die Datendatei &apos;%1&apos; kann nicht geschrieben werden, weil der Datenträger voll ist.
Spieler können weder hinzugefügt noch entfernt werden.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
it is write-protected.
Players cannot be added or removed until it is free.</source>
        <translation>Die Datendatei &apos;%1&apos; konnte nicht gelesen werden,
weil sie schreibgeschützt ist.
Spieler können erst hinzugefügt oder entfernt werden, wenn sie frei ist.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
the disk is full.
Players cannot be added or removed until it is free.</source>
        <translation>Die Datendatei &apos;%1&apos; konnte nicht gelesen werden,
weil der Datenträger voll ist.
Spieler können erst hinzugefügt oder entfernt werden, wenn sie frei ist.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
another program is using it.
Players cannot be added or removed until it is free.</source>
        <translation>Die Datendatei &apos;%1&apos; konnte nicht gelesen werden,
weil ein anderes Programm sie benutzt.
Spieler können erst hinzugefügt oder entfernt werden, wenn sie frei ist.</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>Tarno - Scoring Summary</source>
        <translation>Tarno - Punkteübersicht</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Tarnos:</source>
        <translation>Tarnos:</translation>
    </message>
    <message>
        <source>Row %1 player</source>
        <translation>Reihe %1 Spieler</translation>
    </message>
    <message>
        <source>Row %1 left</source>
        <translation>Reihe %1 links</translation>
    </message>
    <message>
        <source>Row %1 right</source>
        <translation>Reihe %1 rechts</translation>
    </message>
    <message>
        <source>Row %1 bonus</source>
        <translation>Reihe %1 Bonus</translation>
    </message>
    <message>
        <source>Row %1 total</source>
        <translation>Reihe %1 Summe</translation>
    </message>
    <message>
        <source>Row %1 Tarnos</source>
        <translation>Reihe %1 Tarnos</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Summen:</translation>
    </message>
    <message>
        <source>Totals left</source>
        <translation>Summe links</translation>
    </message>
    <message>
        <source>Totals right</source>
        <translation>Summe rechts</translation>
    </message>
    <message>
        <source>Totals bonus</source>
        <translation>Summe Bonus</translation>
    </message>
    <message>
        <source>Totals total</source>
        <translation>Gesamtsumme</translation>
    </message>
    <message>
        <source>Totals Tarnos</source>
        <translation>Summe Tarnos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Winner: %1, total %2.</source>
        <translation>Gewinner: %1 mit %2 Punkten.</translation>
    </message>
    <message>
        <source>Leading: %1, total %2.</source>
        <translation>In Führung: %1 mit %2 Punkten.</translation>
    </message>
    <message>
        <source>Winners: %1, total %2 each.</source>
        <translation>Gewinner: %1 mit je %2 Punkten.</translation>
    </message>
    <message>
        <source>Leading: %1, total %2 each.</source>
        <translation>In Führung: %1 mit je %2 Punkten.</translation>
    </message>
    <message>
        <source>Winners: %1 seats tied, total %2 each.</source>
        <translation>Gewinner: %1 Plätze gleichauf mit je %2 Punkten.</translation>
    </message>
    <message>
        <source>Leading: %1 seats tied, total %2 each.</source>
        <translation>In Führung: %1 Plätze gleichauf mit je %2 Punkten.</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>&lt; Computer &gt;</source>
        <translation>&lt; Computer &gt;</translation>
    </message>
    <message>
        <source>&lt; None &gt;</source>
        <translation>&lt; Keiner &gt;</translation>
    </message>
    <message>
        <source>&lt; Player %1 &gt;</source>
        <translation>&lt; Spieler %1 &gt;</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
</context>
<context>
    <name>modDatabase</name>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Fehler in der Datendatei</translation>
    </message>
    <message>
        <source>There was an error opening the
data file. Please make sure the file
&apos;Tarno.dat&apos; exists in this directory.</source>
        <translation>Die Datendatei konnte nicht
geöffnet werden. Bitte prüfen, ob die
Datei &apos;Tarno.dat&apos; in diesem Verzeichnis liegt.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written.
Options, players and scores will not be saved.</source>
        <translation>In die Datendatei &apos;%1&apos; kann nicht geschrieben werden.
Optionen, Spieler und Punktestände werden nicht gespeichert.</translation>
    </message>
</context>
</TS>
