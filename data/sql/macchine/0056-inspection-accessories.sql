-- The inspection section's (type 26) accessory kinds that its data sheet reads: 46 a porthole in
-- the door (104; 105 none, the default) and 163 the inside light (420 none, the default; 421 a
-- light). Sample data of our own, texts 510000 + id. They add no article of their own.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (105, 46, 1, 510105, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (104, 46, 0, 510104, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (420, 163, 1, 510420, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (421, 163, 0, 510421, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (26, 46, FALSE, 0, 0, 1),
    (26, 163, FALSE, 0, 0, 2);
UPDATE SEZIONI SET NUMACC = NUMACC + 2 WHERE IDSEZIONE = 26;
