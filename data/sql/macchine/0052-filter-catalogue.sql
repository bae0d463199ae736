-- Filter sections. INFOFILTRI gets the catalogue subrange that the filter selection may ask for
-- (" and SUBRANGE = %d "); it becomes column 17, so the joined frame columns of the filter cache
-- move one place on.
ALTER TABLE INFOFILTRI ADD COLUMN SUBRANGE INTEGER DEFAULT 0;

-- The filter cells by catalogue type (TIPO 1 cell, 3 bag, 4 cell plus bag, 5 absolute, 7 activated
-- carbon; roll filters need no cell), each in two sizes, 592 x 592 and 287 x 592 (DIMB x DIMA),
-- and turned, 592 x 287, for the extra row and the corner cells. Efficiency codes (EFFICIENZA):
-- G4 cells 5, M5 prefilter cells 7 (the bag filters' second bank), F7 bags 2, F5 bags 15,
-- cell plus bag 2, absolute 11, activated carbon 2. Pressure drop of the clean cell:
-- COEFFPERDITA x (k x face velocity)^ESPPERDITA. Sample data of our own, not any maker's.
INSERT INTO "TELAI PER FILTRI" (IDTELAIO, DIMBTEL, DIMATEL, DIMCTEL, DESCRTELAIO, CODPREZZOTELAIO, PESOTELAIO, CODARTICOLOTELAIO, NUMEROTELAIO) VALUES
    (3, 595, 595, 25, 'Frame 595x595 (sample)', 'TELAIO595', 1.3, 'T-595', 1),
    (4, 595, 290, 25, 'Frame 595x290 (sample)', 'TELAIO595T', 0.8, 'T-595T', 1);

UPDATE INFOFILTRI SET TIPO = 1, EFFICIENZA = 5, DIMC = 48, SUBRANGE = 1, DESCRIZIONE = 'G4 cell 592x592x48 (sample)' WHERE IDFILTRO = 1;
UPDATE INFOFILTRI SET TIPO = 1, EFFICIENZA = 5, DIMC = 48, SUBRANGE = 1, DESCRIZIONE = 'G4 cell 287x592x48 (sample)' WHERE IDFILTRO = 2;
UPDATE INFOFILTRI SET TIPO = 3, EFFICIENZA = 2, DIMC = 635, IDDIMTELAIO = 3, SUBRANGE = 1, PORTATA = 4250, COEFFPERDITA = 40.0, ESPPERDITA = 1.5, CODARTICOLO = 'SMP-F7-592-635', DESCRIZIONE = 'F7 bag 592x592x635 (sample)' WHERE IDFILTRO = 3;
UPDATE INFOFILTRI SET TIPO = 3, EFFICIENZA = 2, DIMC = 635, SUBRANGE = 1, PORTATA = 2125, COEFFPERDITA = 40.0, ESPPERDITA = 1.5, CODARTICOLO = 'SMP-F7-287-635', DESCRIZIONE = 'F7 bag 287x592x635 (sample)' WHERE IDFILTRO = 4;
UPDATE INFOFILTRI SET TIPO = 3, EFFICIENZA = 15, DIMC = 360, COEFFPERDITA = 28.0, ESPPERDITA = 1.5, CODARTICOLO = 'SMP-F5-592-360', DESCRIZIONE = 'F5 bag 592x592x360 (sample)' WHERE IDFILTRO = 5;
UPDATE INFOFILTRI SET TIPO = 3, EFFICIENZA = 15, DIMC = 360, COEFFPERDITA = 28.0, ESPPERDITA = 1.5, CODARTICOLO = 'SMP-F5-287-360', DESCRIZIONE = 'F5 bag 287x592x360 (sample)' WHERE IDFILTRO = 6;
UPDATE INFOFILTRI SET TIPO = 5, EFFICIENZA = 11, IDDIMTELAIO = 0, CLASSE = 11, COEFFPERDITA = 90.0, ESPPERDITA = 1.3, DESCRIZIONE = 'H13 absolute 592x592x292 (sample)' WHERE IDFILTRO = 7;
UPDATE INFOFILTRI SET TIPO = 5, EFFICIENZA = 11, IDDIMTELAIO = 0, CLASSE = 11, COEFFPERDITA = 90.0, ESPPERDITA = 1.3, DESCRIZIONE = 'H13 absolute 287x592x292 (sample)' WHERE IDFILTRO = 8;

INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, PORTATA, PESO, CODPREZZO, ATTIVO, CODARTICOLO, DESCRIZIONE, CLASSE, COEFFPERDITA, ESPPERDITA, SUBRANGE) VALUES
    (9, 1, 5, 592, 287, 48, 4, 1648, 0.5, 'FIL009', TRUE, 'SMP-G4-592T', 'G4 cell 592x287x48 (sample)', 5, 25.0, 1.6, 1),
    (10, 1, 5, 592, 592, 96, 0, 3400, 1.1, 'FIL010', TRUE, 'SMP-G4-592-96', 'G4 cell 592x592x96 (sample)', 5, 18.0, 1.6, 0),
    (11, 1, 5, 287, 592, 96, 0, 1648, 0.7, 'FIL011', TRUE, 'SMP-G4-287-96', 'G4 cell 287x592x96 (sample)', 5, 18.0, 1.6, 0),
    (12, 1, 7, 592, 592, 48, 0, 3400, 0.9, 'FIL012', TRUE, 'SMP-M5-592', 'M5 prefilter cell 592x592x48 (sample)', 7, 32.0, 1.6, 0),
    (13, 1, 7, 287, 592, 48, 0, 1648, 0.6, 'FIL013', TRUE, 'SMP-M5-287', 'M5 prefilter cell 287x592x48 (sample)', 7, 32.0, 1.6, 0),
    (14, 3, 2, 592, 287, 635, 4, 2125, 1.4, 'FIL014', TRUE, 'SMP-F7-592T-635', 'F7 bag 592x287x635 (sample)', 7, 40.0, 1.5, 1),
    (15, 3, 2, 592, 592, 525, 3, 3400, 2.2, 'FIL015', TRUE, 'SMP-F7-592-525', 'F7 bag 592x592x525 (sample)', 7, 46.0, 1.5, 3),
    (16, 3, 2, 287, 592, 525, 2, 1700, 1.3, 'FIL016', TRUE, 'SMP-F7-287-525', 'F7 bag 287x592x525 (sample)', 7, 46.0, 1.5, 3),
    (17, 3, 15, 592, 287, 360, 0, 1648, 1.2, 'FIL017', TRUE, 'SMP-F5-592T-360', 'F5 bag 592x287x360 (sample)', 5, 28.0, 1.5, 0),
    (18, 4, 2, 592, 592, 292, 3, 3400, 2.8, 'FIL018', TRUE, 'SMP-GF-592', 'G4 cell and F7 bag 592x592x292 (sample)', 7, 55.0, 1.5, 0),
    (19, 4, 2, 287, 592, 292, 2, 1648, 1.7, 'FIL019', TRUE, 'SMP-GF-287', 'G4 cell and F7 bag 287x592x292 (sample)', 7, 55.0, 1.5, 0),
    (20, 4, 2, 592, 287, 292, 4, 1648, 1.7, 'FIL020', TRUE, 'SMP-GF-592T', 'G4 cell and F7 bag 592x287x292 (sample)', 7, 55.0, 1.5, 0),
    (21, 5, 11, 592, 287, 292, 0, 1648, 1.5, 'FIL021', TRUE, 'SMP-H13-592T', 'H13 absolute 592x287x292 (sample)', 11, 90.0, 1.3, 0),
    (22, 7, 2, 592, 592, 450, 3, 3000, 9.0, 'FIL022', TRUE, 'SMP-AC-592-450', 'Activated carbon 592x592x450 (sample)', 2, 35.0, 1.5, 1),
    (23, 7, 2, 287, 592, 450, 2, 1450, 5.0, 'FIL023', TRUE, 'SMP-AC-287-450', 'Activated carbon 287x592x450 (sample)', 2, 35.0, 1.5, 1),
    (24, 7, 2, 592, 287, 450, 4, 1450, 5.0, 'FIL024', TRUE, 'SMP-AC-592T-450', 'Activated carbon 592x287x450 (sample)', 2, 35.0, 1.5, 1),
    (25, 7, 2, 592, 592, 600, 3, 3400, 12.0, 'FIL025', TRUE, 'SMP-AC-592-600', 'Activated carbon 592x592x600 (sample)', 2, 30.0, 1.5, 2),
    (26, 7, 2, 287, 592, 600, 2, 1648, 6.5, 'FIL026', TRUE, 'SMP-AC-287-600', 'Activated carbon 287x592x600 (sample)', 2, 30.0, 1.5, 2);

-- The filter sections of each unit model, read by position: preset cell counts in columns 10 to
-- 13, 19 and 18 (main and second cells of the carbon, bag and cell plus bag filters, of the cell
-- filters, of the absolute filters), the sixteen size templates (IDFILTRO) in columns 37 to 52:
-- bag 0 and 1, cell 2 and 3, absolute 4 and 5, cell plus bag 6 and 7, carbon 8 and 9, the cell
-- filter's row and corner 10 and 11, the other kinds' row and corner 12 and 13, the absolute
-- filter's 14 and 15. Faces lower than a 592 mm cell take the turned cells. Columns nobody reads
-- are DATOn. Sample data of our own.
CREATE TABLE SEZIONI_FILTRANTI (
    IDMacchina INTEGER PRIMARY KEY,
    DATO2 INTEGER,
    DATO3 INTEGER,
    DATO4 INTEGER,
    DATO5 INTEGER,
    DATO6 INTEGER,
    DATO7 INTEGER,
    DATO8 INTEGER,
    DATO9 INTEGER,
    NCELLE1 SMALLINT,
    NCELLE2 SMALLINT,
    NCELLE3 SMALLINT,
    NCELLE4 SMALLINT,
    DATO14 INTEGER,
    DATO15 INTEGER,
    DATO16 INTEGER,
    DATO17 INTEGER,
    NCELLE6 SMALLINT,
    NCELLE5 SMALLINT,
    DATO20 INTEGER,
    DATO21 INTEGER,
    DATO22 INTEGER,
    DATO23 INTEGER,
    DATO24 INTEGER,
    DATO25 INTEGER,
    DATO26 INTEGER,
    DATO27 INTEGER,
    DATO28 INTEGER,
    DATO29 INTEGER,
    DATO30 INTEGER,
    DATO31 INTEGER,
    DATO32 INTEGER,
    DATO33 INTEGER,
    DATO34 INTEGER,
    DATO35 INTEGER,
    DATO36 INTEGER,
    TEMPLATE0 SMALLINT,
    TEMPLATE1 SMALLINT,
    TEMPLATE2 SMALLINT,
    TEMPLATE3 SMALLINT,
    TEMPLATE4 SMALLINT,
    TEMPLATE5 SMALLINT,
    TEMPLATE6 SMALLINT,
    TEMPLATE7 SMALLINT,
    TEMPLATE8 SMALLINT,
    TEMPLATE9 SMALLINT,
    TEMPLATE10 SMALLINT,
    TEMPLATE11 SMALLINT,
    TEMPLATE12 SMALLINT,
    TEMPLATE13 SMALLINT,
    TEMPLATE14 SMALLINT,
    TEMPLATE15 SMALLINT
);

INSERT INTO SEZIONI_FILTRANTI (IDMacchina, DATO2, DATO3, DATO4, DATO5, DATO6, DATO7, DATO8, DATO9, NCELLE1, NCELLE2, NCELLE3, NCELLE4, DATO14, DATO15, DATO16, DATO17, NCELLE6, NCELLE5, DATO20, DATO21, DATO22, DATO23, DATO24, DATO25, DATO26, DATO27, DATO28, DATO29, DATO30, DATO31, DATO32, DATO33, DATO34, DATO35, DATO36, TEMPLATE0, TEMPLATE1, TEMPLATE2, TEMPLATE3, TEMPLATE4, TEMPLATE5, TEMPLATE6, TEMPLATE7, TEMPLATE8, TEMPLATE9, TEMPLATE10, TEMPLATE11, TEMPLATE12, TEMPLATE13, TEMPLATE14, TEMPLATE15) VALUES
    (1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 14, 9, 9, 21, 21, 20, 20, 24, 24, 9, 9, 14, 14, 21, 21),
    (2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 14, 9, 9, 21, 21, 20, 20, 24, 24, 9, 9, 14, 14, 21, 21),
    (3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 14, 9, 9, 21, 21, 20, 20, 24, 24, 9, 9, 14, 14, 21, 21),
    (4, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 14, 9, 9, 21, 21, 20, 20, 24, 24, 9, 9, 14, 14, 21, 21),
    (5, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (6, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (7, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (8, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (9, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (10, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (11, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (12, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (13, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (14, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 2, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (15, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 6, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (16, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 6, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (17, 0, 0, 0, 0, 0, 0, 0, 0, 6, 2, 6, 2, 0, 0, 0, 0, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (18, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (19, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21),
    (20, 0, 0, 0, 0, 0, 0, 0, 0, 12, 3, 12, 3, 0, 0, 0, 0, 3, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 1, 2, 7, 8, 18, 19, 22, 23, 9, 9, 14, 14, 21, 21);
