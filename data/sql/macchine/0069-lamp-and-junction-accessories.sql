-- Options of the UV lamp section (32) and of the junction (25), sample data of our own, texts
-- 510000 + id, prices in prezzi/0069-lamp-and-junction-prices.sql. The lamp: 310 its lamps
-- (one, priced as its sheet-metal piece "LAMPUV"; a second adds that article once more), 311 a
-- door safety switch that turns the lamp off ("INTSICUV"). The junction: 312 how the two
-- modules are joined, at the works (no article: the junction has no price of its own) or on
-- site with a joining kit ("KITGIUNZ"), which its price detail lists.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (9019, 310, 1, 519019, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (9020, 310, 0, 519020, 0, 2, '', '', 'LAMPUV', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (9021, 311, 1, 519021, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (9022, 311, 0, 519022, 0, 2, '', '', 'INTSICUV', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (9023, 312, 1, 519023, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (9024, 312, 0, 519024, 0, 2, '', '', 'KITGIUNZ', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (32, 310, FALSE, 0, 0, 1),
    (32, 311, FALSE, 0, 0, 2),
    (25, 312, FALSE, 0, 0, 1);
UPDATE SEZIONI SET NUMACC = NUMACC + 2 WHERE IDSEZIONE = 32;
UPDATE SEZIONI SET NUMACC = NUMACC + 1 WHERE IDSEZIONE = 25;
