-- Sample catalogue of our own, for trying the program out and for its tests. It is not any
-- maker's published data: every model code begins with "SAMPLE" and descriptions say "sample".
-- Unit models: inner height H1 and width B1 in mm; casing 200 mm higher and 100 mm wider.
INSERT INTO MACCHINE (IDMACCHINA, NUMEROMACCHINA, SIGLA, HMacchina, BMacchina, DATO6, DATO7, H1, B1, PANNELLO1, PANNELLO2, VENTMAX, VENTMIN, VELSERR, DATO15, DATO16, DATO17, DATO18, DATO19, PANNELLO3SERR, DIMTAGLIOSERR, VENTMAXAT, VENTMINAT, VENTMAXZH, TEMPOIMBALLO) VALUES
    (1, 1, 'SAMPLE 01', 650.0, 780.0, 0, 0, 450, 680, 1200.0, 1500.0, 360, 160, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 360, 160, 360, 30.0),
    (2, 2, 'SAMPLE 02', 680.0, 820.0, 0, 0, 480, 720, 1200.0, 1500.0, 380, 170, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 380, 170, 380, 35.0),
    (3, 3, 'SAMPLE 03', 720.0, 880.0, 0, 0, 520, 780, 1200.0, 1500.0, 410, 180, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 410, 180, 410, 40.0),
    (4, 4, 'SAMPLE 04', 760.0, 940.0, 0, 0, 560, 840, 1200.0, 1500.0, 440, 190, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 440, 190, 440, 45.0),
    (5, 5, 'SAMPLE 05', 800.0, 1000.0, 0, 0, 600, 900, 1200.0, 1500.0, 480, 210, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 480, 210, 480, 50.0),
    (6, 6, 'SAMPLE 06', 850.0, 1080.0, 0, 0, 650, 980, 1200.0, 1500.0, 520, 230, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 520, 230, 520, 55.0),
    (7, 7, 'SAMPLE 07', 900.0, 1150.0, 0, 0, 700, 1050, 1200.0, 1500.0, 560, 250, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 560, 250, 560, 60.0),
    (8, 8, 'SAMPLE 08', 950.0, 1220.0, 0, 0, 750, 1120, 1200.0, 1500.0, 600, 270, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 600, 270, 600, 65.0),
    (9, 9, 'SAMPLE 09', 1010.0, 1320.0, 0, 0, 810, 1220, 1200.0, 1500.0, 640, 280, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 640, 280, 640, 70.0),
    (10, 10, 'SAMPLE 10', 1070.0, 1400.0, 0, 0, 870, 1300, 1200.0, 1500.0, 690, 310, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 690, 310, 690, 75.0),
    (11, 11, 'SAMPLE 11', 1140.0, 1510.0, 0, 0, 940, 1410, 1200.0, 1500.0, 750, 330, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 750, 330, 750, 80.0),
    (12, 12, 'SAMPLE 12', 1210.0, 1620.0, 0, 0, 1010, 1520, 1200.0, 1500.0, 800, 360, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 800, 360, 800, 85.0),
    (13, 13, 'SAMPLE 13', 1290.0, 1740.0, 0, 0, 1090, 1640, 1200.0, 1500.0, 870, 390, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 870, 390, 870, 90.0),
    (14, 14, 'SAMPLE 14', 1370.0, 1860.0, 0, 0, 1170, 1760, 1200.0, 1500.0, 930, 410, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 930, 410, 930, 95.0),
    (15, 15, 'SAMPLE 15', 1460.0, 1990.0, 0, 0, 1260, 1890, 1200.0, 1500.0, 1000, 450, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 1000, 450, 1000, 100.0),
    (16, 16, 'SAMPLE 16', 1560.0, 2140.0, 0, 0, 1360, 2040, 1200.0, 1500.0, 1080, 480, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 1080, 480, 1080, 105.0),
    (17, 17, 'SAMPLE 17', 1670.0, 2300.0, 0, 0, 1470, 2200, 1200.0, 1500.0, 1170, 520, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 1170, 520, 1170, 110.0),
    (18, 18, 'SAMPLE 18', 1780.0, 2470.0, 0, 0, 1580, 2370, 1200.0, 1500.0, 1260, 560, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 1260, 560, 1260, 115.0),
    (19, 19, 'SAMPLE 19', 1900.0, 2650.0, 0, 0, 1700, 2550, 1200.0, 1500.0, 1360, 610, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 1360, 610, 1360, 120.0),
    (20, 20, 'SAMPLE 20', 2030.0, 2840.0, 0, 0, 1830, 2740, 1200.0, 1500.0, 1460, 650, 4.65, 0, 0, 0.0, 0.0, 0.0, 275.0, 0.0, 1460, 650, 1460, 125.0);

-- One row per section type code.
INSERT INTO SEZIONI (IDSEZIONE, NUMACC, IDPERDITE, LEN, FILEGEN, POSLEN) VALUES
    (1, 0, -10, 400, 'SEZ01', 0),
    (2, 0, -10, 400, 'SEZ02', 0),
    (3, 0, -10, 400, 'SEZ03', 0),
    (4, 0, -10, 400, 'SEZ04', 0),
    (5, 0, -10, 300, 'SEZ05', 0),
    (6, 2, 0, 700, 'SEZ06', 0),
    (7, 1, 0, 900, 'SEZ07', 0),
    (8, 0, 0, 1100, 'SEZ08', 0),
    (9, 0, 9, 600, 'SEZ09', 0),
    (10, 0, 10, 200, 'SEZ10', 0),
    (11, 1, 11, 700, 'SEZ11', 0),
    (12, 1, 12, 800, 'SEZ12', 0),
    (13, 0, 13, 600, 'SEZ13', 0),
    (14, 0, 14, 500, 'SEZ14', 0),
    (15, 0, 0, 1200, 'SEZ15', 0),
    (16, 0, 0, 500, 'SEZ16', 0),
    (17, 0, -10, 900, 'SEZ17', 0),
    (18, 0, 18, 900, 'SEZ18', 0),
    (19, 0, 19, 1200, 'SEZ19', 0),
    (20, 0, 20, 1200, 'SEZ20', 0),
    (21, 1, -10, 1400, 'SEZ21', 0),
    (22, 0, -10, 1500, 'SEZ22', 0),
    (23, 0, -10, 700, 'SEZ23', 0),
    (24, 0, 0, 600, 'SEZ24', 0),
    (25, 0, 0, 100, 'SEZ25', 0),
    (26, 0, 0, 400, 'SEZ26', 0),
    (27, 0, 0, 0, 'SEZ27', 0),
    (28, 0, 0, 0, 'SEZ28', 0),
    (29, 0, -10, 500, 'SEZ29', 0),
    (30, 0, 0, 0, 'SEZ30', 0),
    (31, 0, 0, 0, 'SEZ31', 0),
    (32, 0, 32, 300, 'SEZ32', 0);

-- Sample pressure drops in Pa (a smooth law of the face velocity).
INSERT INTO "PERDITE DI CARICO" (IDSEZIONE, P1, P2, P3, P4, P5, P6) VALUES
    (9, 51.9, 79.4, 112.0, 149.4, 191.6, 238.4),
    (10, 24.9, 38.1, 53.7, 71.7, 92.0, 114.4),
    (11, 41.5, 63.5, 89.6, 119.5, 153.3, 190.7),
    (12, 62.2, 95.3, 134.3, 179.3, 229.9, 286.1),
    (13, 93.4, 142.9, 201.5, 268.9, 344.9, 429.1),
    (14, 20.7, 31.8, 44.8, 59.8, 76.6, 95.4),
    (18, 16.6, 25.4, 35.8, 47.8, 61.3, 76.3),
    (19, 10.4, 15.9, 22.4, 29.9, 38.3, 47.7),
    (20, 12.4, 19.1, 26.9, 35.9, 46.0, 57.2),
    (32, 3.1, 4.8, 6.7, 9.0, 11.5, 14.3);

-- Sample accessory kinds and values; the value names are texts 510000 + value id.
INSERT INTO ACCESSORI (IDVALACCESSORIO, IDACCESSORIO, "DEFAULT", IDDESCR, "CHECK", ORDERACC, ABILITA, DISABILITA, CODPREZZO, TEMPO, IDDESCRDB, VAL1, VAL2, VAL3, "FILE", VAL4) VALUES
    (62, 250, 1, 510062, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (473, 250, 0, 510473, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (661, 250, 0, 510661, 0, 3, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (662, 250, 0, 510662, 0, 4, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (605, 227, 0, 510605, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (606, 227, 1, 510606, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (843, 252, 1, 510843, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (668, 252, 0, 510668, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (829, 298, 1, 510829, 0, 1, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0),
    (828, 298, 0, 510828, 0, 2, '', '', '', 0.0, 0, 0.0, 0.0, 0.0, '', 0.0);
INSERT INTO ACCESSORI_PER_SEZIONE (IDSEZIONE, IDACCESSORIO, PRINTALWAYS, TIPO, "SELECT", "ORDER") VALUES
    (6, 250, FALSE, 0, 0, 1),
    (7, 250, FALSE, 0, 0, 1),
    (6, 227, FALSE, 0, 0, 1),
    (11, 252, FALSE, 0, 0, 1),
    (12, 252, FALSE, 0, 0, 1),
    (21, 298, FALSE, 0, 0, 1);

-- Attenuation per octave band in dB.
INSERT INTO ATTENUAZIONI_SEZ (IDATT, IDSEZIONE, B63, B125, B250, B500, B1000, B2000, B4000, B8000, VALORE11, DESCR) VALUES
    (98.0, 0.0, -26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1, 0.0, 'A-weighting'),
    (99.0, 0.0, 10.0, 12.0, 15.0, 18.0, 20.0, 22.0, 24.0, 25.0, 0.0, 'Casing (sample)'),
    (200.0, 200.0, 1.6, 2.8, 4.0, 6.0, 8.0, 7.2, 5.2, 4.0, 0.0, 'Silencer variant 0 (sample)'),
    (201.0, 201.0, 2.4, 4.2, 6.0, 9.0, 12.0, 10.8, 7.8, 6.0, 0.0, 'Silencer variant 1 (sample)'),
    (202.0, 202.0, 3.2, 5.6, 8.0, 12.0, 16.0, 14.4, 10.4, 8.0, 0.0, 'Silencer variant 2 (sample)'),
    (203.0, 203.0, 4.0, 7.0, 10.0, 15.0, 20.0, 18.0, 13.0, 10.0, 0.0, 'Silencer variant 3 (sample)'),
    (204.0, 204.0, 4.8, 8.4, 12.0, 18.0, 24.0, 21.6, 15.6, 12.0, 0.0, 'Silencer variant 4 (sample)');

-- Blocks of the production drawings.
INSERT INTO FILEDWG (NOMEBLOCCO, FILEDISEGNO, LAYER) VALUES
    ('PIEDE', 'BlocchiStruttura.tcw', 'Struttura'),
    ('ANGOLARE', 'BlocchiStruttura.tcw', 'Struttura'),
    ('MANIGLIA', 'BlocchiAccessori.tcw', 'Accessori'),
    ('CERNIERA', 'BlocchiAccessori.tcw', 'Accessori');

-- Sheet-metal pieces: a cover for every section type and model (sample formulas).
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F7, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, "ORDER") VALUES
    (99, 1, 'Cover (sample)', 99, '@BASE1@', '@LEN@', '20', '20', '1', '1', 1.0, '', 0, '', '', 1),
    (21, 1, 'Motor base (sample)', 99, '@BASE1@/2', '400', '', '', '1', '1', 2.0, '', 0, '', '', 2);

-- Profile rules: a joint with the neighbouring section for every section type that has one.
INSERT INTO "INFO DIVISIONI PANNELLI" (IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, "ORDER", ORIZZONTALE, LUNGHEZZA, ALTEZZA, DIVISIONE, POSPARETE) VALUES
    (1, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (2, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (3, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (4, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (9, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (10, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (11, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (12, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (20, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (21, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (26, -5.0, '-2', '', 1, 0, '0', '0', 0, '');

-- Filter frames and cells (sample).
INSERT INTO "TELAI PER FILTRI" (IDTELAIO, DIMBTEL, DIMATEL, DIMCTEL, DESCRTELAIO, CODPREZZOTELAIO, PESOTELAIO, CODARTICOLOTELAIO, NUMEROTELAIO) VALUES
    (1, 592, 592, 25, 'Frame 592x592 (sample)', 'TELAIO592', 1.2, 'T-592', 1),
    (2, 287, 592, 25, 'Frame 287x592 (sample)', 'TELAIO287', 0.8, 'T-287', 1);
INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, PORTATA, PESO, CODPREZZO, ATTIVO, CODARTICOLO, DESCRIZIONE, CLASSE, COEFFPERDITA, ESPPERDITA) VALUES
    (1, 10, 5, 592, 592, 48, 1, 3400, 0.8, 'FIL001', TRUE, 'SMP-G4-592', 'G4 cell 592x592 (sample)', 5, 25.0, 1.6),
    (2, 10, 5, 287, 592, 48, 2, 1648, 0.8, 'FIL002', TRUE, 'SMP-G4-287', 'G4 cell 287x592 (sample)', 5, 25.0, 1.6),
    (3, 11, 7, 592, 592, 600, 1, 3400, 2.5, 'FIL003', TRUE, 'SMP-F7-592', 'F7 cell 592x592 (sample)', 7, 40.0, 1.6),
    (4, 11, 7, 287, 592, 600, 2, 1648, 2.5, 'FIL004', TRUE, 'SMP-F7-287', 'F7 cell 287x592 (sample)', 7, 40.0, 1.6),
    (5, 11, 5, 592, 592, 360, 1, 3400, 2.5, 'FIL005', TRUE, 'SMP-M5-592', 'M5 cell 592x592 (sample)', 5, 40.0, 1.6),
    (6, 11, 5, 287, 592, 360, 2, 1648, 2.5, 'FIL006', TRUE, 'SMP-M5-287', 'M5 cell 287x592 (sample)', 5, 40.0, 1.6),
    (7, 13, 13, 592, 592, 292, 1, 3400, 2.5, 'FIL007', TRUE, 'SMP-H13-592', 'H13 cell 592x592 (sample)', 13, 40.0, 1.6),
    (8, 13, 13, 287, 592, 292, 2, 1648, 2.5, 'FIL008', TRUE, 'SMP-H13-287', 'H13 cell 287x592 (sample)', 13, 40.0, 1.6);

-- Plate recuperator coefficients (the last row serves every model).
INSERT INTO COEFF_RECUPERATORE_STATICO (LARGHEZZA, IDMACCHINA_DA, IDMACCHINA_A, COEFF, IDDESCR) VALUES
    (600, 1, 10, 1.05, 0),
    (1200, 10, 21, 1.02, 0),
    (600, -1, -1, 1.0, 0);

-- Named standard values.
INSERT INTO "VALORI STANDARD" (NOME, VALORE) VALUES
    ('DIFFPANNELLOMINIMO', 100.0),
    ('MAXLENMODULO2', 2500.0),
    ('ALTMONOBLOCCO', 2500.0),
    ('DIVPANNELLIUGUALI', 1.0),
    ('VAT', 22.0),
    ('MOLTHEATEXPLATE', 1.0);

-- Paragraph documents of a unit's specification: 0 opens it, 1000 closes it.
INSERT INTO CAPITOLATO (DOCUMENTO, IDSEZIONE, ORDINE, REGOLA, SEGNAPOSTO, IDACCESSORIO, VALORENESSUNO) VALUES
    ('UnitOpening.docx', 0, 1, 0, 0, 0, 0),
    ('UnitClosing.docx', 1000, 1, 0, 0, 0, 0);

-- Agency 1 is the installation's own.
INSERT INTO AGENZIE (IDAGENZIA, DESCR) VALUES
    (1, 'Own sales office (sample data)');
