-- Accessory kinds of the mixing chambers that the chamber page's rules name by number: the
-- chamber's front and side dampers (20, 21), its damper options (36, 263), the further damper
-- positions (41) and chamber arrangements (250). Sample data, texts 510000 + id.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (49, 20, 1, 510049, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (50, 20, 0, 510050, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (52, 21, 1, 510052, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (51, 21, 0, 510051, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (83, 36, 1, 510083, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (84, 36, 0, 510084, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (474, 41, 0, 510474, 0, 4, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (482, 41, 0, 510482, 0, 5, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (477, 250, 0, 510477, 0, 5, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (716, 263, 1, 510716, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (480, 263, 0, 510480, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (717, 263, 0, 510717, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (6, 20, FALSE, 0, 0, 2),
    (6, 21, FALSE, 0, 0, 3),
    (7, 20, FALSE, 0, 0, 2),
    (7, 21, FALSE, 0, 0, 3),
    (7, 36, FALSE, 0, 0, 4),
    (7, 263, FALSE, 0, 0, 5),
    (8, 36, FALSE, 0, 0, 2),
    (8, 263, FALSE, 0, 0, 3);

UPDATE SEZIONI SET NUMACC = NUMACC + 2 WHERE IDSEZIONE IN (6, 8);
UPDATE SEZIONI SET NUMACC = NUMACC + 4 WHERE IDSEZIONE = 7;
