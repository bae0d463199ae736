-- The work minutes of a drain pan, a column of our own: the other columns of the drain-pan rows
-- hold its sheet, lengths and price, none its time. Sample minutes of our own, a pan of each
-- material; a unit of hygienic execution adds them to its sections' work time (twice above
-- 2400 mm of width). The other structure components take their times from "TEMPI COMPONENTI".
ALTER TABLE "COMPONENTI STRUTTURA" ADD COLUMN MINUTILAVORO DOUBLE PRECISION;
UPDATE "COMPONENTI STRUTTURA" SET MINUTILAVORO = 18.0 WHERE Codice = 'LAMZNBAC';
UPDATE "COMPONENTI STRUTTURA" SET MINUTILAVORO = 22.0 WHERE Codice = 'LAMALLBAC';
UPDATE "COMPONENTI STRUTTURA" SET MINUTILAVORO = 25.0 WHERE Codice = 'LAMINOXBAC';
