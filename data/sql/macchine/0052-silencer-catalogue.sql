-- The silencer (section type 20): its catalogue row per unit model, the splitter lengths, its
-- pressure-drop row and its sheet-metal pieces. SAMPLE DATA of our own, not any maker's figures.
--
-- SILENZIATORI: one row per unit model (IDMacchina). The program reads the pressure-drop
-- coefficient (column 3) and the divisor (column 5) by position: the drop is VAL2 of the
-- splitter length times (coefficient × air flow in m3/s / divisor)^1.95, so with the coefficient
-- 1 and the divisor the free area between the splitters (m2) it is VAL2 × v^1.95 at the passage
-- velocity v. Column 2 is the number of 100 mm splitters with 100 mm passages across the model's
-- inner width, column 4 the free width they leave (mm).
CREATE TABLE SILENZIATORI (
    IDMacchina INTEGER PRIMARY KEY,
    NUMSETTI INTEGER,
    COEFFPERDITA DOUBLE PRECISION,
    LARGHEZZALIBERA DOUBLE PRECISION,
    AREALIBERA DOUBLE PRECISION
);

INSERT INTO SILENZIATORI (IDMacchina, NUMSETTI, COEFFPERDITA, LARGHEZZALIBERA, AREALIBERA) VALUES
    (1, 3, 1.0, 380, 0.1710),
    (2, 3, 1.0, 420, 0.2016),
    (3, 3, 1.0, 480, 0.2496),
    (4, 4, 1.0, 440, 0.2464),
    (5, 4, 1.0, 500, 0.3000),
    (6, 4, 1.0, 580, 0.3770),
    (7, 5, 1.0, 550, 0.3850),
    (8, 5, 1.0, 620, 0.4650),
    (9, 6, 1.0, 620, 0.5022),
    (10, 6, 1.0, 700, 0.6090),
    (11, 7, 1.0, 710, 0.6674),
    (12, 7, 1.0, 820, 0.8282),
    (13, 8, 1.0, 840, 0.9156),
    (14, 8, 1.0, 960, 1.1232),
    (15, 9, 1.0, 990, 1.2474),
    (16, 10, 1.0, 1040, 1.4144),
    (17, 11, 1.0, 1100, 1.6170),
    (18, 11, 1.0, 1270, 2.0066),
    (19, 12, 1.0, 1350, 2.2950),
    (20, 13, 1.0, 1440, 2.6352);

-- The splitter length (kind 83): VAL1 the section length (the splitters plus 100 mm of frames),
-- VAL2 the pressure-drop coefficient of the length (Pa at 1 m/s in the passages); 900 mm by
-- default. The lengths add no article: the splitters are priced as sheet-metal pieces.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (225, 83, 0, 510225, 0, 1, '', '', '-1', 0.0, 0, 700.0, 0.6, 0.0, '', 0.0),
    (224, 83, 1, 510224, 0, 2, '', '', '-1', 0.0, 0, 1000.0, 0.8, 0.0, '', 0.0),
    (226, 83, 0, 510226, 0, 3, '', '', '-1', 0.0, 0, 1300.0, 1.0, 0.0, '', 0.0),
    (669, 83, 0, 510669, 0, 4, '', '', '-1', 0.0, 0, 1600.0, 1.2, 0.0, '', 0.0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (20, 83, TRUE, 0, 0, 1);
UPDATE SEZIONI SET NUMACC = NUMACC + 1 WHERE IDSEZIONE = 20;

-- The silencer's pressure-drop row: Pa at a passage velocity of 4.0, 4.5, 5.0, 5.5, 6.0 and
-- 6.5 m/s (the silencer reads it at those velocities), a law of v^1.95.
INSERT INTO "PERDITE DI CARICO" (IDSEZIONE, P1, P2, P3, P4, P5, P6) VALUES
    (202, 14.9, 18.8, 23.1, 27.8, 32.9, 38.5);

-- The splitters, priced by the square metre of their face (count × splitter length × height),
-- and the two filler strips at the side walls, priced by the metre.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    (20, 1, 'Silencer splitters (sample)', 99, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '@NSETTI@*(@LSIL@)*@ALTSETTI@/1000000', '1', 0.8, 'SETTOSIL', 0, '', '', '', '', '', '', 1),
    (20, 1, 'Silencer filler strips (sample)', 99, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@LSIL@)/1000', '1', 0.8, 'RIEMPSIL', 0, '', '', '', '', '', '', 2);
