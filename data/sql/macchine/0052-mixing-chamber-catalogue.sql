-- Mixing chambers (sample data of our own): the damper sizes of each unit model, the lengths of
-- the three-damper chamber, and the accessory kinds that the chambers and their damper sections
-- read. Sample data, texts 510000 + value id.

-- Damper sizes of a model, "count x height x width" (mm): L2 the third damper of a three-damper
-- chamber (between the unit's two parts), L3 the damper of a one-damper chamber, L4 the first
-- damper of a two- or three-damper chamber (a three-damper chamber's second too), L5 the second
-- damper of a two-damper chamber. L6 belongs to the fan sections.
CREATE TABLE CAMERE_MISCELA (
    IDMacchina INTEGER PRIMARY KEY,
    L2 VARCHAR(50),
    L3 VARCHAR(50),
    L4 VARCHAR(50),
    L5 VARCHAR(50),
    L6 VARCHAR(50)
);

INSERT INTO CAMERE_MISCELA (IDMacchina, L2, L3, L4, L5) VALUES
    (1, '1 x 150 x 600', '1 x 250 x 600', '1 x 200 x 600', '1 x 150 x 600'),
    (2, '1 x 150 x 600', '1 x 250 x 600', '1 x 200 x 600', '1 x 150 x 600'),
    (3, '1 x 150 x 700', '1 x 300 x 700', '1 x 200 x 700', '1 x 200 x 700'),
    (4, '1 x 150 x 750', '1 x 300 x 750', '1 x 250 x 750', '1 x 200 x 750'),
    (5, '1 x 200 x 800', '1 x 350 x 800', '1 x 250 x 800', '1 x 200 x 800'),
    (6, '1 x 200 x 900', '1 x 350 x 900', '1 x 250 x 900', '1 x 250 x 900'),
    (7, '1 x 200 x 950', '1 x 400 x 950', '1 x 300 x 950', '1 x 250 x 950'),
    (8, '1 x 250 x 1000', '1 x 450 x 1000', '1 x 300 x 1000', '1 x 300 x 1000'),
    (9, '1 x 250 x 1100', '1 x 450 x 1100', '1 x 350 x 1100', '1 x 300 x 1100'),
    (10, '1 x 300 x 1200', '1 x 500 x 1200', '1 x 350 x 1200', '1 x 300 x 1200'),
    (11, '1 x 300 x 1300', '1 x 550 x 1300', '1 x 400 x 1300', '1 x 350 x 1300'),
    (12, '1 x 350 x 1400', '1 x 600 x 1400', '1 x 450 x 1400', '1 x 400 x 1400'),
    (13, '1 x 350 x 1550', '1 x 650 x 1550', '1 x 450 x 1550', '1 x 400 x 1550'),
    (14, '1 x 400 x 1650', '1 x 700 x 1650', '1 x 500 x 1650', '1 x 450 x 1650'),
    (15, '1 x 400 x 1800', '1 x 750 x 1800', '1 x 550 x 1800', '1 x 500 x 1800'),
    (16, '1 x 450 x 1950', '1 x 800 x 1950', '1 x 600 x 1950', '1 x 500 x 1950'),
    (17, '2 x 500 x 1000', '2 x 850 x 1000', '2 x 650 x 1000', '2 x 550 x 1000'),
    (18, '2 x 550 x 1100', '2 x 900 x 1100', '2 x 700 x 1100', '2 x 600 x 1100'),
    (19, '2 x 550 x 1200', '2 x 1000 x 1200', '2 x 750 x 1200', '2 x 650 x 1200'),
    (20, '2 x 600 x 1300', '2 x 1050 x 1300', '2 x 800 x 1300', '2 x 700 x 1300');

-- The three-damper chamber's length of a model (mm), without and with its standard second damper
-- in the top (accessory 263 = 716). Read by name: the columns that SEZIONI.POSLEN names stay the
-- other types'.
ALTER TABLE LUNGHEZZE ADD COLUMN LCAMERA8 INTEGER;
ALTER TABLE LUNGHEZZE ADD COLUMN LCAMERA8SERR INTEGER;
UPDATE LUNGHEZZE SET LCAMERA8 = 920, LCAMERA8SERR = 1120 WHERE IDMacchina = 1;
UPDATE LUNGHEZZE SET LCAMERA8 = 940, LCAMERA8SERR = 1140 WHERE IDMacchina = 2;
UPDATE LUNGHEZZE SET LCAMERA8 = 960, LCAMERA8SERR = 1160 WHERE IDMacchina = 3;
UPDATE LUNGHEZZE SET LCAMERA8 = 980, LCAMERA8SERR = 1230 WHERE IDMacchina = 4;
UPDATE LUNGHEZZE SET LCAMERA8 = 1000, LCAMERA8SERR = 1250 WHERE IDMacchina = 5;
UPDATE LUNGHEZZE SET LCAMERA8 = 1020, LCAMERA8SERR = 1270 WHERE IDMacchina = 6;
UPDATE LUNGHEZZE SET LCAMERA8 = 1050, LCAMERA8SERR = 1350 WHERE IDMacchina = 7;
UPDATE LUNGHEZZE SET LCAMERA8 = 1080, LCAMERA8SERR = 1380 WHERE IDMacchina = 8;
UPDATE LUNGHEZZE SET LCAMERA8 = 1100, LCAMERA8SERR = 1450 WHERE IDMacchina = 9;
UPDATE LUNGHEZZE SET LCAMERA8 = 1140, LCAMERA8SERR = 1490 WHERE IDMacchina = 10;
UPDATE LUNGHEZZE SET LCAMERA8 = 1170, LCAMERA8SERR = 1570 WHERE IDMacchina = 11;
UPDATE LUNGHEZZE SET LCAMERA8 = 1200, LCAMERA8SERR = 1650 WHERE IDMacchina = 12;
UPDATE LUNGHEZZE SET LCAMERA8 = 1240, LCAMERA8SERR = 1690 WHERE IDMacchina = 13;
UPDATE LUNGHEZZE SET LCAMERA8 = 1280, LCAMERA8SERR = 1780 WHERE IDMacchina = 14;
UPDATE LUNGHEZZE SET LCAMERA8 = 1330, LCAMERA8SERR = 1880 WHERE IDMacchina = 15;
UPDATE LUNGHEZZE SET LCAMERA8 = 1380, LCAMERA8SERR = 1980 WHERE IDMacchina = 16;
UPDATE LUNGHEZZE SET LCAMERA8 = 1440, LCAMERA8SERR = 2090 WHERE IDMacchina = 17;
UPDATE LUNGHEZZE SET LCAMERA8 = 1490, LCAMERA8SERR = 2190 WHERE IDMacchina = 18;
UPDATE LUNGHEZZE SET LCAMERA8 = 1550, LCAMERA8SERR = 2300 WHERE IDMacchina = 19;
UPDATE LUNGHEZZE SET LCAMERA8 = 1620, LCAMERA8SERR = 2420 WHERE IDMacchina = 20;

-- The joint's "none" of kind 23 moves to an id of our own: 57 is kind 24's.
UPDATE ACCESSORI SET IDVALACCESSORIO = 901, IDDESCR = 510901 WHERE IDVALACCESSORIO = 57;

-- Kinds of the chambers and their damper sections: 24 and 125 the chamber's damper actuator (6
-- and 7; 8), 38 a rain grille, 45 the second damper or an opening only, 126 and 157 a damper
-- section's actuator, 223 the blades, 235/236 (6, 7) and 243/244 (8) the side porthole and light.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (902, 24, 1, 510902, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (57, 24, 0, 510057, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (903, 38, 1, 510903, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (87, 38, 0, 510087, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (904, 45, 1, 510904, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (307, 45, 0, 510307, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (905, 125, 1, 510905, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (326, 125, 0, 510326, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (906, 126, 1, 510906, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (328, 126, 0, 510328, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (406, 157, 1, 510406, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (405, 157, 0, 510405, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (907, 223, 1, 510907, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (908, 223, 0, 510908, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (626, 235, 1, 510626, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (625, 235, 0, 510625, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (629, 236, 1, 510629, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (628, 236, 0, 510628, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (643, 243, 1, 510643, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (642, 243, 0, 510642, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (645, 244, 1, 510645, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (644, 244, 0, 510644, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);

-- Kind 307 (the carbon filter's size option) stays off the damper sections.
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (6, 24, FALSE, 0, 0, 6),
    (6, 38, FALSE, 0, 0, 7),
    (6, 235, FALSE, 0, 0, 8),
    (6, 236, FALSE, 0, 0, 9),
    (7, 24, FALSE, 0, 0, 8),
    (7, 235, FALSE, 0, 0, 9),
    (7, 236, FALSE, 0, 0, 10),
    (8, 38, FALSE, 0, 0, 4),
    (8, 125, FALSE, 0, 0, 5),
    (8, 243, FALSE, 0, 0, 6),
    (8, 244, FALSE, 0, 0, 7),
    (27, 38, FALSE, 0, 0, 3),
    (27, 45, FALSE, 0, 0, 4),
    (27, 125, FALSE, 0, 0, 5),
    (27, 157, FALSE, 0, 0, 6),
    (27, 223, FALSE, 0, 0, 7),
    (27, 263, FALSE, 0, 0, 8),
    (28, 38, FALSE, 0, 0, 2),
    (28, 45, FALSE, 0, 0, 3),
    (28, 125, FALSE, 0, 0, 4),
    (28, 126, FALSE, 0, 0, 5),
    (28, 223, FALSE, 0, 0, 6),
    (28, 263, FALSE, 0, 0, 7);

UPDATE SEZIONI SET NUMACC = NUMACC + 4 WHERE IDSEZIONE IN (6, 8);
UPDATE SEZIONI SET NUMACC = NUMACC + 3 WHERE IDSEZIONE = 7;
UPDATE SEZIONI SET NUMACC = NUMACC + 6 WHERE IDSEZIONE IN (27, 28);
