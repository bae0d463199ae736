-- Accessory kinds and values that the section code names by number: the fan's inlet diaphragm
-- (a check box kind), the dampers of the three-damper mixing chamber and of its damper sections,
-- and the five variants of the steam and atomising humidifier. Sample data, texts 510000 + id.

-- Value 606 is the humidifier's high-pressure atomiser; the chamber's own damper moves to 607.
UPDATE ACCESSORI SET IDVALACCESSORIO = 607, IDDESCR = 510607 WHERE IDVALACCESSORIO = 606;

-- A fan supplied as a bare component has no inlet diaphragm to choose.
UPDATE ACCESSORI SET DISABILITA = '296' WHERE IDVALACCESSORIO = 828;

INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (819, 296, 1, 510819, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (820, 296, 0, 510820, 1, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (93, 41, 1, 510093, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (94, 41, 0, 510094, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (229, 41, 0, 510229, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (209, 78, 1, 510209, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (210, 78, 0, 510210, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (306, 78, 0, 510306, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (558, 78, 0, 510558, 0, 4, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (606, 78, 0, 510606, 0, 5, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (21, 296, TRUE, 1, 0, 2),
    (8, 41, FALSE, 0, 0, 1),
    (27, 41, FALSE, 0, 0, 1),
    (28, 41, FALSE, 0, 0, 1),
    (17, 78, FALSE, 0, 0, 1);

UPDATE SEZIONI SET NUMACC = NUMACC + 1 WHERE IDSEZIONE IN (8, 17, 21, 27, 28);
