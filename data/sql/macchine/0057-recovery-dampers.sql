-- The accessory kinds of a heat recovery section's three dampers (sample data of our own, texts
-- 510000 + value id): the outdoor-air and exhaust-air dampers are of type 27, which also lists the
-- mixing chamber's damper kinds (41, 39, 38, 45, 125, 157, 223, 263; 157 the actuator, 405 fitted),
-- the recirculation damper of type 30. They add no article of their own.
--   220  top damper built as a standard top damper (9998) or with a front frame (9999)
--   221  a damper (589), none (588) or an opening with a grille (590)
--    91  no rain cowl (243) or a rain cowl (242)
--    92  no bird screen (245) or a bird screen (244)
--   224  no flexible joint (596) or a flexible joint (595)
--   999  one damper (998) or two (999)
--  9999  damper fitted (5454) or supplied loose (5455)
--   121  recirculation damper (655) or none (656)
--   158  no actuator on the recirculation damper (408) or an actuator (407)
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (9998, 220, 1, 519998, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (9999, 220, 0, 519999, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (589, 221, 1, 510589, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (588, 221, 0, 510588, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (590, 221, 0, 510590, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (243, 91, 1, 510243, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (242, 91, 0, 510242, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (245, 92, 1, 510245, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (244, 92, 0, 510244, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (596, 224, 1, 510596, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (595, 224, 0, 510595, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (998, 999, 1, 510998, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (999, 999, 0, 510999, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (5454, 9999, 1, 515454, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (5455, 9999, 0, 515455, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (655, 121, 1, 510655, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (656, 121, 0, 510656, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (408, 158, 1, 510408, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (407, 158, 0, 510407, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (27, 220, FALSE, 0, 0, 9),
    (27, 221, FALSE, 0, 0, 10),
    (27, 91, FALSE, 0, 0, 11),
    (27, 92, FALSE, 0, 0, 12),
    (27, 224, FALSE, 0, 0, 13),
    (27, 999, FALSE, 0, 0, 14),
    (27, 9999, FALSE, 0, 0, 15),
    (30, 121, FALSE, 0, 0, 1),
    (30, 158, FALSE, 0, 0, 2);
UPDATE SEZIONI SET NUMACC = NUMACC + 7 WHERE IDSEZIONE = 27;
UPDATE SEZIONI SET NUMACC = NUMACC + 2 WHERE IDSEZIONE = 30;
