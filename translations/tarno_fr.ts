<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>no face</source>
        <translation>aucune face</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>not rolled yet</source>
        <translation>pas encore lancé</translation>
    </message>
    <message>
        <source>rolling</source>
        <translation>en train de rouler</translation>
    </message>
    <message>
        <source>%1, kept</source>
        <translation>%1, gardé</translation>
    </message>
    <message>
        <source>%1, to be rolled</source>
        <translation>%1, à relancer</translation>
    </message>
    <message>
        <source>would score %1</source>
        <translation>rapporterait %1</translation>
    </message>
    <message>
        <source>open</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>%1, filled</source>
        <translation>%1, rempli</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1 : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Left: %1</source>
        <translation>Gauche : %1</translation>
    </message>
    <message>
        <source>Right: %1</source>
        <translation>Droite : %1</translation>
    </message>
    <message>
        <source>Bonus: %1</source>
        <translation>Bonus : %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>Die</source>
        <translation>Dé</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Game board</source>
        <translation>Plateau de jeu</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Nouvelle partie.</translation>
    </message>
    <message>
        <source>Dice accepted: %1.</source>
        <translation>Dés acceptés : %1.</translation>
    </message>
    <message>
        <source>Roll %1 of 3: %2. All kept.</source>
        <translation>Lancer %1 sur 3 : %2. Tous gardés.</translation>
    </message>
    <message>
        <source>Die %1 kept.</source>
        <translation>Dé %1 gardé.</translation>
    </message>
    <message>
        <source>Die %1 to be rolled.</source>
        <translation>Dé %1 à relancer.</translation>
    </message>
    <message>
        <source>%1 scored %2 in %3 and a bonus of %4, total %5.</source>
        <translation>%1 marque %2 en %3 et un bonus de %4, total %5.</translation>
    </message>
    <message>
        <source>%1 scored %2 in %3, total %4.</source>
        <translation>%1 marque %2 en %3, total %4.</translation>
    </message>
    <message>
        <source>%1&apos;s scoreboard is full.</source>
        <translation>%1 a rempli sa feuille.</translation>
    </message>
    <message>
        <source>%1 keeps all five dice.</source>
        <translation>%1 garde les cinq dés.</translation>
    </message>
    <message>
        <source>%1 rolls all five dice again.</source>
        <translation>%1 relance les cinq dés.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls one die.</source>
        <translation>%1 garde %2 et relance un dé.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls two dice.</source>
        <translation>%1 garde %2 et relance deux dés.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls three dice.</source>
        <translation>%1 garde %2 et relance trois dés.</translation>
    </message>
    <message>
        <source>%1 keeps %2 and rolls four dice.</source>
        <translation>%1 garde %2 et relance quatre dés.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the faces kept</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 on.</source>
        <translation>%1 : activé.</translation>
    </message>
    <message>
        <source>%1 off.</source>
        <translation>%1 : désactivé.</translation>
    </message>
    <message>
        <source>Undone: %1 in %2.</source>
        <translation>Annulé : %1 en %2.</translation>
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
        <translation>Tarno - Erreur du fichier de données</translation>
    </message>
    <message>
        <source>There was an error opening the data file.
High scores will not be saved.</source>
        <translation>Le fichier de données n&apos;a pas pu être ouvert.
Les meilleurs scores ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>The data file could not be written.
The high score was not saved.</source>
        <translation>Le fichier de données n&apos;a pas pu être écrit.
Le meilleur score n&apos;a pas été enregistré.</translation>
    </message>
</context>
<context>
    <name>Coach</name>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>keep all and accept</source>
        <translation>tout garder et accepter</translation>
    </message>
    <message>
        <source>roll all five</source>
        <translation>relancer les cinq</translation>
    </message>
    <message>
        <source>keep %1</source>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>accepté</translation>
    </message>
    <message>
        <source>kept %1</source>
        <translation>%1 gardés</translation>
    </message>
</context>
<context>
    <name>DataLocation</name>
    <message>
        <source>Your own copy of the data file could not be made at &apos;%1&apos; (%2). Options, players and scores will not be saved.</source>
        <translation>Votre propre copie du fichier de données n&apos;a pas pu être créée à l&apos;emplacement &apos;%1&apos; (%2). Les options, les joueurs et les scores ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>the installed data file &apos;%1&apos; is damaged</source>
        <translation>le fichier de données installé &apos;%1&apos; est endommagé</translation>
    </message>
    <message>
        <source>the folder &apos;%1&apos; could not be made</source>
        <translation>le dossier &apos;%1&apos; n&apos;a pas pu être créé</translation>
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
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Total des as.</translation>
    </message>
    <message>
        <source>Score total of twos showing.</source>
        <translation>Total des deux.</translation>
    </message>
    <message>
        <source>Score total of threes showing.</source>
        <translation>Total des trois.</translation>
    </message>
    <message>
        <source>Score total of fours showing.</source>
        <translation>Total des quatre.</translation>
    </message>
    <message>
        <source>Score total of fives showing.</source>
        <translation>Total des cinq.</translation>
    </message>
    <message>
        <source>Score total of sixes showing.</source>
        <translation>Total des six.</translation>
    </message>
    <message>
        <source>Three of one die type. (Score total of die showing.)</source>
        <translation>Trois dés identiques. (Total de tous les dés.)</translation>
    </message>
    <message>
        <source>Four of one die type. (Score total of die showing.)</source>
        <translation>Quatre dés identiques. (Total de tous les dés.)</translation>
    </message>
    <message>
        <source>Two of a kind + three of a kind. (Score 25.)</source>
        <translation>Une paire et un brelan. (25 points.)</translation>
    </message>
    <message>
        <source>1-2-3-4, 2-3-4-5, or 3-4-5-6. (Score 30.)</source>
        <translation>1-2-3-4, 2-3-4-5 ou 3-4-5-6. (30 points.)</translation>
    </message>
    <message>
        <source>1-2-3-4-5 or 2-3-4-5-6. (Score 35.)</source>
        <translation>1-2-3-4-5 ou 2-3-4-5-6. (35 points.)</translation>
    </message>
    <message>
        <source>Five of one die type. (Score 50.)</source>
        <translation>Cinq dés identiques. (50 points.)</translation>
    </message>
    <message>
        <source>Score total of die showing.</source>
        <translation>Total de tous les dés.</translation>
    </message>
</context>
<context>
    <name>TurnModel</name>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Please select a scoring category.</source>
        <translation>Veuillez choisir une case à remplir.</translation>
    </message>
    <message>
        <source>Scoring category</source>
        <translation>Case à remplir</translation>
    </message>
    <message>
        <source>%1&apos;s Scoreboard</source>
        <translation>Feuille de score : %1</translation>
    </message>
    <message>
        <source>%1&apos;s turn. Please roll.</source>
        <translation>À %1 de jouer. Lancez les dés.</translation>
    </message>
</context>
<context>
    <name>WaitNotice</name>
    <message>
        <source>Waiting for the data file &apos;%1&apos;, which another program is using...</source>
        <translation>Attente du fichier de données &apos;%1&apos;, utilisé par un autre programme...</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Built with Qt and SQLite. The dice are drawn by the program itself.</source>
        <translation>Réalisé avec Qt et SQLite. Les dés sont dessinés par le programme.</translation>
    </message>
    <message>
        <source>Programmed by the Tarno team</source>
        <translation>Programmé par l&apos;équipe Tarno</translation>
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
        <translation>À propos de Tarno</translation>
    </message>
    <message>
        <source>Picture of five dice</source>
        <translation>Image de cinq dés</translation>
    </message>
    <message>
        <source>Title and version</source>
        <translation>Titre et version</translation>
    </message>
</context>
<context>
    <name>frmCoach</name>
    <message>
        <source>Tarno - Coach</source>
        <translation>Tarno - Coach</translation>
    </message>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>Working out best play</source>
        <translation>Calcul du meilleur jeu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Possibilités</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>&amp;Say Advice</source>
        <translation>&amp;Dire le conseil</translation>
    </message>
    <message>
        <source>Say the best option and what the option set up now costs (Ctrl+B).</source>
        <translation>Dire la meilleure possibilité et ce que coûte celle préparée (Ctrl+B).</translation>
    </message>
    <message>
        <source>Say Advice</source>
        <translation>Dire le conseil</translation>
    </message>
    <message>
        <source>Coach: %1.</source>
        <translation>Coach : %1.</translation>
    </message>
    <message>
        <source>%1 cost %2 points; best was %3</source>
        <translation>%1 a coûté %2 points ; le mieux était %3</translation>
    </message>
    <message>
        <source>%1 was best play</source>
        <translation>%1 était le meilleur jeu</translation>
    </message>
    <message>
        <source>Working out best play...</source>
        <translation>Calcul du meilleur jeu...</translation>
    </message>
    <message>
        <source>No turn in play.</source>
        <translation>Aucun tour en cours.</translation>
    </message>
    <message>
        <source>%1&apos;s turn. Expected final score with best play: %2.</source>
        <translation>À %1 de jouer. Score final attendu avec le meilleur jeu : %2.</translation>
    </message>
    <message>
        <source>%1 is rolling.</source>
        <translation>%1 lance les dés.</translation>
    </message>
    <message>
        <source>No choice to make now</source>
        <translation>Aucun choix à faire maintenant</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Best sets of dice to &amp;keep after roll %1:</source>
        <translation>Meilleurs dés à &amp;garder après le lancer %1 :</translation>
    </message>
    <message>
        <source>%1 (set up now)</source>
        <translation>%1 (préparé)</translation>
    </message>
    <message>
        <source>%1, expected %2</source>
        <translation>%1, attendu %2</translation>
    </message>
    <message>
        <source>Set up now: %1, %2 points short of the best.</source>
        <translation>Préparé : %1, %2 points de moins que le meilleur.</translation>
    </message>
    <message>
        <source>Set up now: %1, the best.</source>
        <translation>Préparé : %1, le meilleur.</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Best: %3, expected final score %4.</source>
        <translation>%1, lancer %2 sur 3. Le mieux : %3, score final attendu %4.</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Open &amp;categories with dice %1:</source>
        <translation>&amp;Cases libres avec les dés %1 :</translation>
    </message>
    <message>
        <source>%1, scores %2 now, expected %3</source>
        <translation>%1, rapporte %2, attendu %3</translation>
    </message>
    <message>
        <source>%1, choose a category. Best: %2, scoring %3, expected final score %4.</source>
        <translation>%1, choisissez une case. Le mieux : %2, qui rapporte %3, score final attendu %4.</translation>
    </message>
    <message>
        <source>&amp;Decisions of %1 in this game:</source>
        <translation>&amp;Décisions prises par %1 dans cette partie :</translation>
    </message>
    <message>
        <source>&amp;Decisions in this game:</source>
        <translation>&amp;Décisions dans cette partie :</translation>
    </message>
    <message>
        <source>Roll %1: %2</source>
        <translation>Lancer %1 : %2</translation>
    </message>
    <message>
        <source>Roll %1</source>
        <translation>Lancer %1</translation>
    </message>
    <message>
        <source>Turn %1, %2, cost %3, best %4</source>
        <translation>Tour %1, %2, coût %3, le mieux %4</translation>
    </message>
    <message>
        <source>Turn %1, %2</source>
        <translation>Tour %1, %2</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Partie terminée.</translation>
    </message>
    <message>
        <source>Cost so far: %1 points.</source>
        <translation>Coût jusqu&apos;ici : %1 points.</translation>
    </message>
    <message>
        <source>Last decision: %1.</source>
        <translation>Dernière décision : %1.</translation>
    </message>
    <message>
        <source>Whose decisions</source>
        <translation>Décisions de qui</translation>
    </message>
    <message>
        <source>Cost (points)</source>
        <translation>Coût (points)</translation>
    </message>
    <message>
        <source>Expected (points)</source>
        <translation>Espérance (points)</translation>
    </message>
    <message>
        <source>Short by (points)</source>
        <translation>Manque (points)</translation>
    </message>
    <message>
        <source>Scores now (points)</source>
        <translation>Marque (points)</translation>
    </message>
    <message>
        <source>Current player</source>
        <translation>Joueur actuel</translation>
    </message>
    <message>
        <source>%1 lost %2 points to best play this game: %3% of its value.</source>
        <translation>%1 a perdu %2 points sur le meilleur jeu dans cette partie : %3 % de sa valeur.</translation>
    </message>
    <message>
        <source>You lost %1 points to best play this game: %2% of its value.</source>
        <translation>Vous avez perdu %1 points sur le meilleur jeu dans cette partie : %2 % de sa valeur.</translation>
    </message>
    <message>
        <source>%1 scored %2 points above best play&apos;s value this game: %3% of it.</source>
        <translation>%1 a marqué %2 points de plus que la valeur du meilleur jeu dans cette partie : %3 % de celle-ci.</translation>
    </message>
    <message>
        <source>You scored %1 points above best play&apos;s value this game: %2% of it.</source>
        <translation>Vous avez marqué %1 points de plus que la valeur du meilleur jeu dans cette partie : %2 % de celle-ci.</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Chance of winning</source>
        <translation>Chance de gagner</translation>
    </message>
    <message>
        <source>Chance of a high score</source>
        <translation>Chance d&apos;un meilleur score</translation>
    </message>
    <message>
        <source>computing</source>
        <translation>calcul en cours</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Plays to win: working it out...</source>
        <translation>%1, lancer %2 sur 3. Joue pour gagner : calcul en cours...</translation>
    </message>
    <message>
        <source>%1, roll %2 of 3. Plays to win: %3.</source>
        <translation>%1, lancer %2 sur 3. Joue pour gagner : %3.</translation>
    </message>
    <message>
        <source>%1, choose a category. Plays to win: working it out...</source>
        <translation>%1, choisissez une case. Joue pour gagner : calcul en cours...</translation>
    </message>
    <message>
        <source>%1, choose a category. Plays to win: %2, scoring %3.</source>
        <translation>%1, choisissez une case. Joue pour gagner : %2, qui rapporte %3.</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>a chance in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Each player&apos;s chance of finishing first, every player playing on as the Expert does; a tie for first is shared equally.</source>
        <translation>La chance de chaque joueur de finir premier si tous continuent à jouer comme l&apos;Expert ; une égalité en tête est partagée à parts égales.</translation>
    </message>
    <message>
        <source>The high score table cannot be read now.</source>
        <translation>Le tableau des meilleurs scores ne peut pas être lu pour le moment.</translation>
    </message>
    <message>
        <source>The chance of a final score above %1, the lowest of the high scores, playing on as the Expert does.</source>
        <translation>La chance d&apos;un score final supérieur à %1, le plus bas des meilleurs scores, en continuant à jouer comme l&apos;Expert.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a seat&apos;s name and its chance</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Chances: computing.</source>
        <translation>Chances : calcul en cours.</translation>
    </message>
    <message>
        <source>Chance of a high score: %1.</source>
        <translation>Chance d&apos;un meilleur score : %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a seat&apos;s name and its chance in a sentence</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Chances: %1.</source>
        <translation>Chances : %1.</translation>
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
        <translation>Aide de Tarno</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(no help file named)</source>
        <translation>(aucun fichier d&apos;aide indiqué)</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Tarno Help&lt;/h2&gt;&lt;p&gt;The help file could not be found:&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The game goes on without it. Installing Tarno again puts the help file back beside the program.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Aide de Tarno&lt;/h2&gt;&lt;p&gt;Le fichier d&apos;aide est introuvable :&lt;/p&gt;&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Le jeu continue sans lui. Réinstaller Tarno remet le fichier d&apos;aide à côté du programme.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>frmHighScoreNotify</name>
    <message>
        <source>Tarno - High Score</source>
        <translation>Tarno - Meilleur score</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>You got a High Score!</source>
        <translation>Vous avez un meilleur score !</translation>
    </message>
    <message>
        <source>(Please enter your name as you want it to appear.)</source>
        <translation>(Saisissez votre nom tel que vous voulez le voir affiché.)</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nom du joueur :</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
</context>
<context>
    <name>frmHighScores</name>
    <message>
        <source>Tarno - High Scores</source>
        <translation>Tarno - Meilleurs scores</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Line %1 player</source>
        <translation>Ligne %1 joueur</translation>
    </message>
    <message>
        <source>Line %1 score</source>
        <translation>Ligne %1 score</translation>
    </message>
    <message>
        <source>Line %1 date</source>
        <translation>Ligne %1 date</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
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
        <translation>As........</translation>
    </message>
    <message>
        <source>Twos....</source>
        <translation>Deux.....</translation>
    </message>
    <message>
        <source>Threes..</source>
        <translation>Trois....</translation>
    </message>
    <message>
        <source>Fours....</source>
        <translation>Quatre.</translation>
    </message>
    <message>
        <source>Fives....</source>
        <translation>Cinq.....</translation>
    </message>
    <message>
        <source>Sixes....</source>
        <translation>Six.......</translation>
    </message>
    <message>
        <source>Three of a Kind..</source>
        <translation>Brelan..........</translation>
    </message>
    <message>
        <source>Four of a Kind....</source>
        <translation>Carré...........</translation>
    </message>
    <message>
        <source>Full House.........</source>
        <translation>Full................</translation>
    </message>
    <message>
        <source>Small Straight....</source>
        <translation>Petite suite.....</translation>
    </message>
    <message>
        <source>Large Straight...</source>
        <translation>Grande suite....</translation>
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
        <translation>Lancer ou accepter le lancer.</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Left......</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right....</source>
        <translation>Droite....</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Change &amp;Players...</source>
        <translation>Changer de &amp;joueurs...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Remember Players</source>
        <translation>&amp;Mémoriser les joueurs</translation>
    </message>
    <message>
        <source>Use &amp;Keyboard</source>
        <translation>Utiliser le c&amp;lavier</translation>
    </message>
    <message>
        <source>Show &amp;Scoring Preview</source>
        <translation>Afficher l&apos;&amp;aperçu des points</translation>
    </message>
    <message>
        <source>&amp;Animate Rolling</source>
        <translation>A&amp;nimer les lancers</translation>
    </message>
    <message>
        <source>Computer S&amp;trength</source>
        <translation>&amp;Force de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Computer Strength</source>
        <translation>Force de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Casual</source>
        <translation>&amp;Occasionnel</translation>
    </message>
    <message>
        <source>Scoring Su&amp;mmary...</source>
        <translation>&amp;Récapitulatif des points...</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Meilleurs &amp;scores...</translation>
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
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Tarno.html</source>
        <comment>the file name of the help in this language</comment>
        <translation>Tarno_fr.html</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Erreur du fichier de données</translation>
    </message>
    <message>
        <source>The data file could not be written.
The options and players were not saved.</source>
        <translation>Le fichier de données n&apos;a pas pu être écrit.
Les options et les joueurs n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>&amp;Coach</source>
        <translation>&amp;Coach</translation>
    </message>
    <message>
        <source>Tarno - Enable Keyboard</source>
        <translation>Tarno - Activer le clavier</translation>
    </message>
    <message>
        <source>Do you want to enable keyboard use?</source>
        <translation>Voulez-vous jouer au clavier ?</translation>
    </message>
    <message>
        <source>Tarno - Confirm</source>
        <translation>Tarno - Confirmer</translation>
    </message>
    <message>
        <source>No dice selected.
Are you satisfied with the roll?</source>
        <translation>Aucun dé sélectionné.
Êtes-vous satisfait du lancer ?</translation>
    </message>
    <message>
        <source>Take a zero?</source>
        <translation>Marquer un zéro ?</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lent</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>Skip to my turn</source>
        <translation>Passer à mon tour</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1/%2</translation>
    </message>
    <message>
        <source>Roll %1 of %2</source>
        <translation>Lancer %1 sur %2</translation>
    </message>
    <message>
        <source>Left %1 of %2</source>
        <translation>Gauche %1/%2</translation>
    </message>
    <message>
        <source>Tarno - Data File Busy</source>
        <translation>Tarno - Fichier de données occupé</translation>
    </message>
    <message>
        <source>Names in the data file &apos;%1&apos; were stored damaged
and have been repaired; they now read:</source>
        <translation>Des noms du fichier de données &apos;%1&apos; étaient enregistrés abîmés
et ont été réparés ; ils s&apos;écrivent maintenant :</translation>
    </message>
    <message>
        <source>Tarno - Data File Repaired</source>
        <translation>Tarno - Fichier de données réparé</translation>
    </message>
    <message>
        <source>Show Hints on the Board</source>
        <translation>Afficher les conseils sur le plateau</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Keep &amp;Unfinished Game</source>
        <translation>Garder la partie &amp;inachevée</translation>
    </message>
    <message>
        <source>It was kept by another version of Tarno.</source>
        <translation>Elle a été gardée par une autre version de Tarno.</translation>
    </message>
    <message>
        <source>%1 is no longer among the players.</source>
        <translation>%1 ne fait plus partie des joueurs.</translation>
    </message>
    <message>
        <source>Its file is damaged.</source>
        <translation>Son fichier est endommagé.</translation>
    </message>
    <message>
        <source>Tarno - Unfinished Game</source>
        <translation>Tarno - Partie inachevée</translation>
    </message>
    <message>
        <source>The unfinished game could not be restored and has been removed.</source>
        <translation>La partie inachevée n’a pas pu être restaurée et a été supprimée.</translation>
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
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
another program is using it.

Retry to wait for it again; Cancel plays on without the
stored options and players (nothing of them is changed).</source>
        <translation>Le fichier de données &apos;%1&apos; n&apos;a pas pu être lu,
car un autre programme l&apos;utilise.

Réessayer l&apos;attend de nouveau ; Annuler continue sans les
options et joueurs enregistrés (rien n&apos;y est changé).</translation>
    </message>
    <message>
        <source>Expert (plays to &amp;win)</source>
        <translation>Expert (joue pour &amp;gagner)</translation>
    </message>
</context>
<context>
    <name>frmNewGame</name>
    <message>
        <source> Tarno - New Game</source>
        <translation> Tarno - Nouvelle partie</translation>
    </message>
    <message>
        <source>Play another game?</source>
        <translation>Rejouer une partie ?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>frmPlayerResults</name>
    <message>
        <source>Tarno - Results</source>
        <translation>Tarno - Résultats</translation>
    </message>
    <message>
        <source>You scored: 0</source>
        <translation>Score : 0</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Séance :</translation>
    </message>
    <message>
        <source>All-time:</source>
        <translation>Général :</translation>
    </message>
    <message>
        <source>Session high</source>
        <translation>Maximum de la séance</translation>
    </message>
    <message>
        <source>Session low</source>
        <translation>Minimum de la séance</translation>
    </message>
    <message>
        <source>Session average</source>
        <translation>Moyenne de la séance</translation>
    </message>
    <message>
        <source>All-time high</source>
        <translation>Record absolu</translation>
    </message>
    <message>
        <source>All-time low</source>
        <translation>Minimum absolu</translation>
    </message>
    <message>
        <source>All-time average</source>
        <translation>Moyenne générale</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>%1&apos;s Results:</source>
        <translation>Résultats pour %1 :</translation>
    </message>
    <message>
        <source>%1 Scored: %2</source>
        <translation>%1 a marqué %2 points</translation>
    </message>
    <message>
        <source>Congratulations, a new session high!</source>
        <translation>Bravo, nouveau maximum de la séance !</translation>
    </message>
    <message>
        <source>A new session low! Better luck next time!</source>
        <translation>Nouveau minimum de la séance ! Vous ferez mieux la prochaine fois !</translation>
    </message>
    <message>
        <source>You bettered your session average...</source>
        <translation>Votre moyenne de la séance monte...</translation>
    </message>
    <message>
        <source>Brought your session average down...</source>
        <translation>Votre moyenne de la séance baisse...</translation>
    </message>
    <message>
        <source>Your session average didn&apos;t change...</source>
        <translation>Votre moyenne de la séance ne change pas...</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Erreur du fichier de données</translation>
    </message>
    <message>
        <source>The data file could not be written.
The results of this game were not saved.</source>
        <translation>Le fichier de données n&apos;a pas pu être écrit.
Les résultats de cette partie n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>An all-time low! Better luck next time!</source>
        <translation>Nouveau minimum absolu ! Vous ferez mieux la prochaine fois !</translation>
    </message>
    <message>
        <source>Congratulations, an all-time high!</source>
        <translation>Bravo, nouveau record absolu !</translation>
    </message>
    <message>
        <source>You bettered your overall average...</source>
        <translation>Votre moyenne générale monte...</translation>
    </message>
    <message>
        <source>Brought your overall average down...</source>
        <translation>Votre moyenne générale baisse...</translation>
    </message>
    <message>
        <source>Your overall average didn&apos;t change...</source>
        <translation>Votre moyenne générale ne change pas...</translation>
    </message>
</context>
<context>
    <name>frmPlayers</name>
    <message>
        <source> Tarno - Change Players</source>
        <translation> Tarno - Changer de joueurs</translation>
    </message>
    <message>
        <source>Selected Players:</source>
        <translation>Joueurs choisis :</translation>
    </message>
    <message>
        <source>Player %1:</source>
        <translation>Joueur %1 :</translation>
    </message>
    <message>
        <source>Select player #%1.</source>
        <translation>Choisir le joueur %1.</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Add/Remove Players</source>
        <translation>Ajouter/retirer des joueurs</translation>
    </message>
    <message>
        <source>Select player to remove, or enter name to add.</source>
        <translation>Choisir le joueur à retirer, ou saisir le nom à ajouter.</translation>
    </message>
    <message>
        <source>Player to add or remove</source>
        <translation>Joueur à ajouter ou retirer</translation>
    </message>
    <message>
        <source>Add the player to the list.</source>
        <translation>Ajouter le joueur à la liste.</translation>
    </message>
    <message>
        <source>Remove the selected player from the list.</source>
        <translation>Retirer le joueur choisi de la liste.</translation>
    </message>
    <message>
        <source>Note: to be able to add or remove players, the file &apos;Tarno.dat&apos; must exist in the same directory at the program file &apos;%1&apos;. </source>
        <translation>Remarque : pour ajouter ou retirer des joueurs, le fichier &apos;Tarno.dat&apos; doit se trouver dans le même dossier que le programme &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Play with the currently selected players.</source>
        <translation>Jouer avec les joueurs choisis.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Play with the previously selected players.</source>
        <translation>Jouer avec les joueurs précédents.</translation>
    </message>
    <message>
        <source>Tarno - Please Enter a Name</source>
        <translation>Tarno - Saisissez un nom</translation>
    </message>
    <message>
        <source>Please enter a name to add.</source>
        <translation>Saisissez le nom à ajouter.</translation>
    </message>
    <message>
        <source>Tarno - Already Have Player</source>
        <translation>Tarno - Joueur déjà présent</translation>
    </message>
    <message>
        <source>Cannot add player; the player already exists.</source>
        <translation>Impossible d&apos;ajouter le joueur : il existe déjà.</translation>
    </message>
    <message>
        <source>Tarno - Cannot Open Data File</source>
        <translation>Tarno - Impossible d&apos;ouvrir le fichier de données</translation>
    </message>
    <message>
        <source>There is an error in the data file.
The information will not be saved.</source>
        <translation>Le fichier de données contient une erreur.
Les informations ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>Tarno - Cannot Remove</source>
        <translation>Tarno - Retrait impossible</translation>
    </message>
    <message>
        <source>Player not found - cannot remove player.</source>
        <translation>Joueur introuvable - impossible de le retirer.</translation>
    </message>
    <message>
        <source>Cannot remove a player
that is currently selected.</source>
        <translation>Impossible de retirer un joueur
actuellement choisi.</translation>
    </message>
    <message>
        <source>Tarno - Confirm Delete</source>
        <translation>Tarno - Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this player? All saved information
for the player will be lost.</source>
        <translation>Voulez-vous vraiment supprimer
ce joueur ? Toutes ses informations
enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>There is an error in the data file.
The removal will not be saved.</source>
        <translation>Le fichier de données contient une erreur.
Le retrait ne sera pas enregistré.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Erreur du fichier de données</translation>
    </message>
    <message>
        <source>Tarno - Data File Busy</source>
        <translation>Tarno - Fichier de données occupé</translation>
    </message>
    <message>
        <source>Note: the file &apos;Tarno.dat&apos; is in use by another program; close this window and open it again to add or remove players.</source>
        <translation>Remarque : le fichier &apos;Tarno.dat&apos; est utilisé par un autre programme ; fermez cette fenêtre et rouvrez-la pour ajouter ou retirer des joueurs.</translation>
    </message>
    <message>
        <source>Names in the data file &apos;%1&apos; were stored damaged
and have been repaired; they now read:</source>
        <translation>Des noms du fichier de données &apos;%1&apos; étaient enregistrés abîmés
et ont été réparés ; ils s&apos;écrivent maintenant :</translation>
    </message>
    <message>
        <source>Tarno - Data File Repaired</source>
        <translation>Tarno - Fichier de données réparé</translation>
    </message>
    <message>
        <source>Tarno - Cannot Add Player</source>
        <translation>Tarno - Impossible d&apos;ajouter le joueur</translation>
    </message>
    <message>
        <source>Cannot add player; names such as &quot;Computer 2&quot;
are kept for the computer&apos;s seats.</source>
        <translation>Impossible d&apos;ajouter le joueur : les noms comme &quot;Ordinateur 2&quot;
sont réservés aux places de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written: it is write-protected.
Players cannot be added or removed.</source>
        <translation>Le fichier de données &apos;%1&apos; ne peut pas être modifié, car il est protégé en écriture.
Aucun joueur ne peut être ajouté ni retiré.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written: the disk is full.
Players cannot be added or removed.</source>
        <translation>Le fichier de données &apos;%1&apos; ne peut pas être modifié, car le disque est plein.
Aucun joueur ne peut être ajouté ni retiré.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
it is write-protected.
Players cannot be added or removed until it is free.</source>
        <translation>Le fichier de données &apos;%1&apos; n&apos;a pas pu être lu,
car il est protégé en écriture.
On ne peut ajouter ni retirer de joueurs avant qu&apos;il soit libre.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
the disk is full.
Players cannot be added or removed until it is free.</source>
        <translation>Le fichier de données &apos;%1&apos; n&apos;a pas pu être lu,
car le disque est plein.
On ne peut ajouter ni retirer de joueurs avant qu&apos;il soit libre.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; could not be read:
another program is using it.
Players cannot be added or removed until it is free.</source>
        <translation>Le fichier de données &apos;%1&apos; n&apos;a pas pu être lu,
car un autre programme l&apos;utilise.
On ne peut ajouter ni retirer de joueurs avant qu&apos;il soit libre.</translation>
    </message>
</context>
<context>
    <name>frmSummary</name>
    <message>
        <source>Tarno - Scoring Summary</source>
        <translation>Tarno - Récapitulatif des points</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bonus:</source>
        <translation>Bonus :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Tarnos:</source>
        <translation>Tarnos :</translation>
    </message>
    <message>
        <source>Row %1 player</source>
        <translation>Rang %1 joueur</translation>
    </message>
    <message>
        <source>Row %1 left</source>
        <translation>Rang %1 gauche</translation>
    </message>
    <message>
        <source>Row %1 right</source>
        <translation>Rang %1 droite</translation>
    </message>
    <message>
        <source>Row %1 bonus</source>
        <translation>Rang %1 bonus</translation>
    </message>
    <message>
        <source>Row %1 total</source>
        <translation>Rang %1 total</translation>
    </message>
    <message>
        <source>Row %1 Tarnos</source>
        <translation>Rang %1 Tarnos</translation>
    </message>
    <message>
        <source>Totals:</source>
        <translation>Totaux :</translation>
    </message>
    <message>
        <source>Totals left</source>
        <translation>Total gauche</translation>
    </message>
    <message>
        <source>Totals right</source>
        <translation>Total droite</translation>
    </message>
    <message>
        <source>Totals bonus</source>
        <translation>Total bonus</translation>
    </message>
    <message>
        <source>Totals total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Totals Tarnos</source>
        <translation>Total Tarnos</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Winner: %1, total %2.</source>
        <translation>Gagnant : %1, total %2.</translation>
    </message>
    <message>
        <source>Leading: %1, total %2.</source>
        <translation>En tête : %1, total %2.</translation>
    </message>
    <message>
        <source>Winners: %1, total %2 each.</source>
        <translation>Gagnants : %1, total %2 chacun.</translation>
    </message>
    <message>
        <source>Leading: %1, total %2 each.</source>
        <translation>En tête : %1, total %2 chacun.</translation>
    </message>
    <message>
        <source>Winners: %1 seats tied, total %2 each.</source>
        <translation>Gagnants : %1 places à égalité, total %2 chacune.</translation>
    </message>
    <message>
        <source>Leading: %1 seats tied, total %2 each.</source>
        <translation>En tête : %1 places à égalité, total %2 chacune.</translation>
    </message>
</context>
<context>
    <name>modCommon</name>
    <message>
        <source>&lt; Computer &gt;</source>
        <translation>&lt; Ordinateur &gt;</translation>
    </message>
    <message>
        <source>&lt; None &gt;</source>
        <translation>&lt; Aucun &gt;</translation>
    </message>
    <message>
        <source>&lt; Player %1 &gt;</source>
        <translation>&lt; Joueur %1 &gt;</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordinateur %1</translation>
    </message>
</context>
<context>
    <name>modDatabase</name>
    <message>
        <source>Tarno - Data File Error</source>
        <translation>Tarno - Erreur du fichier de données</translation>
    </message>
    <message>
        <source>There was an error opening the
data file. Please make sure the file
&apos;Tarno.dat&apos; exists in this directory.</source>
        <translation>Le fichier de données n&apos;a pas pu
être ouvert. Vérifiez que le fichier
&apos;Tarno.dat&apos; se trouve dans ce dossier.</translation>
    </message>
    <message>
        <source>The data file &apos;%1&apos; cannot be written.
Options, players and scores will not be saved.</source>
        <translation>Le fichier de données &apos;%1&apos; ne peut pas être modifié.
Les options, les joueurs et les scores ne seront pas enregistrés.</translation>
    </message>
</context>
</TS>
