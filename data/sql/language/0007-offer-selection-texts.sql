-- Texts of the offer selection page: the copy-unit button, and the column headers of its lists,
-- which name what the columns hold (year, customer, customer reference, air flow in m3/s).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 90355, 'Copy unit');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 90355, 'Copia unità');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR, DESCR2)
    SELECT IDGRUPPO, IDDESCR, DESCR, DESCR2 FROM "English" WHERE IDDESCR = 90355;

UPDATE "English" SET DESCR = 'Year' WHERE IDDESCR = 25110;
UPDATE "English" SET DESCR = 'Customer' WHERE IDDESCR = 28020;
UPDATE "English" SET DESCR = 'Customer reference' WHERE IDDESCR = 27020;
UPDATE "English" SET DESCR = 'Air flow (m3/s)' WHERE IDDESCR = 25113;
UPDATE "Italiano" SET DESCR = 'Anno' WHERE IDDESCR = 25110;
UPDATE "Italiano" SET DESCR = 'Cliente' WHERE IDDESCR = 28020;
UPDATE "Italiano" SET DESCR = 'Riferimento cliente' WHERE IDDESCR = 27020;
UPDATE "Italiano" SET DESCR = 'Portata (m3/s)' WHERE IDDESCR = 25113;
UPDATE "Finnish" SET DESCR = (SELECT e.DESCR FROM "English" e WHERE e.IDDESCR = "Finnish".IDDESCR)
    WHERE IDDESCR IN (25110, 28020, 27020, 25113);
