-- A fresh data file: the options, the players of the last game, the roster
-- with its all-time statistics, and the high score list.
-- The build turns this into Tarno.dat (tools/mkdatafile); the game only ever
-- opens an existing file.

-- The four option flags; empty until the first shut-down writes its one row.
CREATE TABLE Setup (
    RememberPlayers    BOOLEAN,
    UseKeyboard        BOOLEAN,
    ShowScoringPreview BOOLEAN,
    AnimateRolling     BOOLEAN
);

-- The players of the last game, in playing order.
CREATE TABLE PlayersInUse (
    PlayerNumber SMALLINT,
    PlayerName   TEXT
);

-- The roster and its all-time statistics. Names compare without regard to
-- letter case and are unique. A new row gets only a name and LowScore; the
-- running average is computed from these defaults.
CREATE TABLE Player (
    PlayerName   TEXT NOT NULL COLLATE NOCASE UNIQUE,
    HighScore    SMALLINT NOT NULL DEFAULT 0,
    LowScore     SMALLINT NOT NULL DEFAULT 9999,
    AverageScore DOUBLE NOT NULL DEFAULT 0,
    GamesPlayed  INTEGER NOT NULL DEFAULT 0
);

-- The roster in the order the players dialog lists it: by character codes,
-- over the names it can list. A file made without it gets it the first time
-- the dialog opens it writable.
CREATE INDEX PlayerNameCodes ON Player (PlayerName COLLATE BINARY)
    WHERE length(CAST(PlayerName AS BLOB)) <= 1024;

-- Ten entries, always; a better total overwrites the lowest in place.
-- Dates are local time, "yyyy-MM-ddTHH:mm:ss".
CREATE TABLE HighScores (
    Player TEXT,
    Score  SMALLINT,
    Date   DATETIME
);

-- Everyone who plays under a placeholder name shares this row.
INSERT INTO Player (PlayerName, HighScore, LowScore, AverageScore, GamesPlayed)
    VALUES ('< Player >', 0, 9999, 0, 0);

INSERT INTO HighScores (Player, Score, Date) VALUES ('Martha', 210, '2023-11-04T20:41:17');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Oskar',  199, '2023-06-18T15:02:44');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Lena',   188, '2024-01-27T21:13:05');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Victor', 176, '2022-12-30T18:27:51');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Rosa',   165, '2024-03-09T11:56:38');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Emil',   154, '2023-08-22T19:35:09');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Nora',   143, '2022-09-15T16:48:22');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Anton',  137, '2024-02-11T10:19:46');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Greta',  128, '2023-04-03T22:07:33');
INSERT INTO HighScores (Player, Score, Date) VALUES ('Paul',   120, '2022-11-26T14:30:58');
