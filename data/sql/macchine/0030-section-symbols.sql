-- Symbol suffixes of the unit drawing ("FILE": "name_n" puts "name" into slot n of the symbol
-- name) and the mixing chambers' outside fittings that the drawing shows: a grille (kind 22,
-- value 53), a flexible joint (kind 23, value 55) and the joint choice of a chamber's first part
-- (kind 39, value 89: none). Sample data, texts 510000 + value id.

-- The chamber's front and top dampers have symbols of their own.
UPDATE ACCESSORI SET "FILE" = 'F_0' WHERE IDVALACCESSORIO = 661;
UPDATE ACCESSORI SET "FILE" = 'T_0' WHERE IDVALACCESSORIO = 662;

INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (56, 22, 1, 510056, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (53, 22, 0, 510053, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (57, 23, 1, 510057, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (55, 23, 0, 510055, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (90, 39, 1, 510090, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (89, 39, 0, 510089, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (6, 22, FALSE, 0, 0, 4),
    (7, 22, FALSE, 0, 0, 6),
    (6, 23, FALSE, 0, 0, 5),
    (7, 23, FALSE, 0, 0, 7),
    (27, 39, FALSE, 0, 0, 2);

UPDATE SEZIONI SET NUMACC = NUMACC + 2 WHERE IDSEZIONE IN (6, 7);
UPDATE SEZIONI SET NUMACC = NUMACC + 1 WHERE IDSEZIONE = 27;
