-- Model-specific section lengths (sample data of our own): one row per unit model, one column
-- per section type that has a length of its own. SEZIONI.POSLEN names the column of a type by its
-- position; 0 or 1 means the type keeps its configured length LEN.
CREATE TABLE LUNGHEZZE (
    IDMacchina INTEGER PRIMARY KEY,
    LVENTILATORE INTEGER,
    LRECSTATICO INTEGER,
    LRECROTATIVO INTEGER,
    LSILENZIATORE INTEGER
);

INSERT INTO LUNGHEZZE (IDMacchina, LVENTILATORE, LRECSTATICO, LRECROTATIVO, LSILENZIATORE) VALUES
    (1, 960, 1080, 515, 620),
    (2, 1020, 1160, 530, 640),
    (3, 1080, 1240, 545, 660),
    (4, 1140, 1320, 560, 680),
    (5, 1200, 1400, 575, 700),
    (6, 1260, 1480, 590, 720),
    (7, 1320, 1560, 605, 740),
    (8, 1380, 1640, 620, 760),
    (9, 1440, 1720, 635, 780),
    (10, 1500, 1800, 650, 800),
    (11, 1560, 1880, 665, 820),
    (12, 1620, 1960, 680, 840),
    (13, 1680, 2040, 695, 860),
    (14, 1740, 2120, 710, 880),
    (15, 1800, 2200, 725, 900),
    (16, 1860, 2280, 740, 920),
    (17, 1920, 2360, 755, 940),
    (18, 1980, 2440, 770, 960),
    (19, 2040, 2520, 785, 980),
    (20, 2100, 2600, 800, 1000);

-- The fan and the two recuperators take their length from the model; the silencer's column is
-- there, but its POSLEN of 1 keeps the configured length.
UPDATE SEZIONI SET POSLEN = 2 WHERE IDSEZIONE = 21;
UPDATE SEZIONI SET POSLEN = 3 WHERE IDSEZIONE = 22;
UPDATE SEZIONI SET POSLEN = 4 WHERE IDSEZIONE = 23;
UPDATE SEZIONI SET POSLEN = 1 WHERE IDSEZIONE = 20;
