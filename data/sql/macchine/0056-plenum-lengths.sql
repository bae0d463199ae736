-- The lengths of the empty section and of the plenum after a fan (accessory kind 227, listed
-- for type 16 and shown by the plenum's form for both kinds). VAL1 is the section length in mm;
-- 607 is the default and has no length. 605 is the 700 mm section that follows a heat recovery.
-- The kind was also listed for the one-damper mixing chamber (6), which never reads it.
-- Sample data, texts 510000 + id.
DELETE FROM ACCESSORI_PER_SEZIONE WHERE IDSEZIONE = 6 AND IDACCESSORIO = 227;
UPDATE SEZIONI SET NUMACC = NUMACC - 1 WHERE IDSEZIONE = 6;

INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (603, 227, 0, 510603, 0, 3, '', '', '', 0.0, 0, 395.0, 0.0, 0.0, '', 0.0),
    (670, 227, 0, 510670, 0, 5, '', '', '', 0.0, 0, 1005.0, 0.0, 0.0, '', 0.0),
    (671, 227, 0, 510671, 0, 6, '', '', '', 0.0, 0, 1310.0, 0.0, 0.0, '', 0.0);

UPDATE ACCESSORI SET ORDERACC = 1, VAL1 = 0.0 WHERE IDVALACCESSORIO = 607;
UPDATE ACCESSORI SET ORDERACC = 2, VAL1 = 250.0 WHERE IDVALACCESSORIO = 604;
UPDATE ACCESSORI SET ORDERACC = 4, VAL1 = 700.0 WHERE IDVALACCESSORIO = 605;
