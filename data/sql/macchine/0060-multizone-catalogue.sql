-- The multi-zone section (type 15): its catalogue row per unit model, its two arrangement options
-- and its sheet-metal piece. SAMPLE DATA of our own, not any maker's figures; texts 510000 + id.
--
-- MULTIZONA: one row per unit model (IDMacchina). The section reads columns 2 to 8 by position
-- as 16-bit numbers; column 3 (ALTEZZA) is the section's height in mm: the unit's casing height
-- and 600 mm of zone plenum with the outlets on top. The other columns are ours and unused.
CREATE TABLE MULTIZONA (
    IDMacchina INTEGER PRIMARY KEY,
    DATO2 SMALLINT,
    ALTEZZA SMALLINT,
    DATO4 SMALLINT,
    DATO5 SMALLINT,
    DATO6 SMALLINT,
    DATO7 SMALLINT,
    DATO8 SMALLINT
);

INSERT INTO MULTIZONA (IDMacchina, DATO2, ALTEZZA, DATO4, DATO5, DATO6, DATO7, DATO8) VALUES
    (1, 0, 1250, 0, 0, 0, 0, 0),
    (2, 0, 1280, 0, 0, 0, 0, 0),
    (3, 0, 1320, 0, 0, 0, 0, 0),
    (4, 0, 1360, 0, 0, 0, 0, 0),
    (5, 0, 1400, 0, 0, 0, 0, 0),
    (6, 0, 1450, 0, 0, 0, 0, 0),
    (7, 0, 1500, 0, 0, 0, 0, 0),
    (8, 0, 1550, 0, 0, 0, 0, 0),
    (9, 0, 1610, 0, 0, 0, 0, 0),
    (10, 0, 1670, 0, 0, 0, 0, 0),
    (11, 0, 1740, 0, 0, 0, 0, 0),
    (12, 0, 1810, 0, 0, 0, 0, 0),
    (13, 0, 1890, 0, 0, 0, 0, 0),
    (14, 0, 1970, 0, 0, 0, 0, 0),
    (15, 0, 2060, 0, 0, 0, 0, 0),
    (16, 0, 2160, 0, 0, 0, 0, 0),
    (17, 0, 2270, 0, 0, 0, 0, 0),
    (18, 0, 2380, 0, 0, 0, 0, 0),
    (19, 0, 2500, 0, 0, 0, 0, 0),
    (20, 0, 2630, 0, 0, 0, 0, 0);

-- The arrangement: option 57 = 125 together with option 119 = 266 is the single-coil
-- arrangement, in which only the cooling coil counts. The kinds are the fan's outlet (57) and
-- rain-hood (119) options, whose values they share; the defaults (160 and 310) give the two-coil
-- arrangement.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (125, 57, 0, 510125, 0, 3, '', '', '-1', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (266, 119, 0, 510266, 0, 3, '', '', '-1', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (15, 57, FALSE, 0, 0, 1),
    (15, 119, FALSE, 0, 0, 2);
UPDATE SEZIONI SET NUMACC = NUMACC + 2 WHERE IDSEZIONE = 15;

-- The drain tray under the cooling coil's droplet separator: one piece when the coil has a
-- separator (TIPOSEP, the cooling coil's separator type, is not 0).
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    (15, 1, 'Multi-zone separator drain tray (sample)', 99, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '1', '1', 0.8, 'MZVASCA', 0, '', '@TIPOSEP@', '', '', '', '', 1);
