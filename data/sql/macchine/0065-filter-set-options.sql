-- The number of filter sets each filter kind supplies (the formula variable NSET): cell 260, bag
-- 261, absolute 262, cell plus bag 304 and activated carbon 305. One set is the default, two sets
-- give a spare, none leaves the cells unpriced. The values' ids are fixed by the kinds' rules (one
-- set, none, and for any other value the id less the kind's offset). The absolute filter has no
-- price lines of its own: its classes are priced by the filter face and the sets, like the bag
-- lengths. Sample data of our own, value names are texts 510000 + value id.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (755, 260, 1, 510755, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (689, 260, 0, 510689, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (754, 260, 0, 510754, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (757, 261, 1, 510757, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (698, 261, 0, 510698, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (756, 261, 0, 510756, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (759, 262, 1, 510759, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (707, 262, 0, 510707, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (758, 262, 0, 510758, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (849, 304, 1, 510849, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (850, 304, 0, 510850, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (848, 304, 0, 510848, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (856, 305, 1, 510856, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (857, 305, 0, 510857, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (855, 305, 0, 510855, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);

INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (9, 305, FALSE, 0, 0, 3),
    (10, 260, FALSE, 0, 0, 3),
    (11, 261, FALSE, 0, 0, 1),
    (12, 304, FALSE, 0, 0, 1),
    (13, 262, FALSE, 0, 0, 2);
UPDATE SEZIONI SET NUMACC = NUMACC + 1 WHERE IDSEZIONE IN (9, 10, 11, 12, 13);

-- an absolute filter's media by the square metre of filter face (H13 about 450, H10 380), per set
UPDATE ACCESSORI SET CODPREZZO = '=@BASEFILTRI@*@ALTFILTRI@/1000000*@NSET@*450' WHERE IDVALACCESSORIO = 33;
UPDATE ACCESSORI SET CODPREZZO = '=@BASEFILTRI@*@ALTFILTRI@/1000000*@NSET@*380' WHERE IDVALACCESSORIO = 32;
