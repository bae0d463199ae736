-- Sample prices of our own, for trying the program out and for its tests. They are not any
-- maker's or supplier's price list: descriptions say "sample".

-- Sheet metal per kilogram, hinges, handles and flanges.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('LAMZN', 'SMP-LAMZN', 2.1, 'KG', 0.0, 0.0, 0.0, 'Galvanised sheet, per kg (sample)', NULL),
    ('LAMAL', 'SMP-LAMAL', 6.4, 'KG', 0.0, 0.0, 0.0, 'Aluminium sheet, per kg (sample)', NULL),
    ('LAMINOX', 'SMP-LAMINOX', 7.9, 'KG', 0.0, 0.0, 0.0, 'Stainless sheet, per kg (sample)', NULL),
    ('LAMPREPLAST', 'SMP-LAMPREPLAST', 3.2, 'KG', 0.0, 0.0, 0.0, 'Plastic-coated sheet, per kg (sample)', NULL),
    ('LAMPREV', 'SMP-LAMPREV', 2.9, 'KG', 0.0, 0.0, 0.0, 'Pre-painted sheet, per kg (sample)', NULL),
    ('CERNIERA', 'SMP-CERNIERA', 4.5, 'NR', 0.0, 0.0, 0.0, 'Door hinge (sample)', NULL),
    ('MANIGLIA', 'SMP-MANIGLIA', 7.25, 'NR', 0.0, 0.0, 0.0, 'Door handle (sample)', NULL),
    ('FLANGIA9', 'SMP-FLANGIA9', 18.0, 'ML', 0.0, 0.0, 0.0, 'Connection flange (sample)', NULL),
    ('A-G-247NW', 'SMP-A-G-247NW', 95.0, 'NR', 0.0, 0.0, 0.0, 'Packing (sample)', NULL);

-- Discounts (columns 1 to 25, none) and price factors (26 to 33, neutral).
INSERT INTO SCONTI (F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24, F25, F26, F27, F28, F29, F30, F31, F32, F33) VALUES
    (0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0);

-- Fixed work times in minutes (8: door handles, 9: hinges).
INSERT INTO TEMPI_FISSI (T1, T2, T3, T4, T5, T6, T7, T8, T9, T10) VALUES
    (10.0, 15.0, 20.0, 5.0, 5.0, 10.0, 10.0, 6.0, 4.0, 8.0);

-- Plenum prices per unit model.
INSERT INTO "PREZZI PLENUM" (IDMACCHINA, PREZZO, DESCRIZIONE) VALUES
    (1, 395.0, 'Plenum SAMPLE 01 (sample)'),
    (2, 440.0, 'Plenum SAMPLE 02 (sample)'),
    (3, 485.0, 'Plenum SAMPLE 03 (sample)'),
    (4, 530.0, 'Plenum SAMPLE 04 (sample)'),
    (5, 575.0, 'Plenum SAMPLE 05 (sample)'),
    (6, 620.0, 'Plenum SAMPLE 06 (sample)'),
    (7, 665.0, 'Plenum SAMPLE 07 (sample)'),
    (8, 710.0, 'Plenum SAMPLE 08 (sample)'),
    (9, 755.0, 'Plenum SAMPLE 09 (sample)'),
    (10, 800.0, 'Plenum SAMPLE 10 (sample)'),
    (11, 845.0, 'Plenum SAMPLE 11 (sample)'),
    (12, 890.0, 'Plenum SAMPLE 12 (sample)'),
    (13, 935.0, 'Plenum SAMPLE 13 (sample)'),
    (14, 980.0, 'Plenum SAMPLE 14 (sample)'),
    (15, 1025.0, 'Plenum SAMPLE 15 (sample)'),
    (16, 1070.0, 'Plenum SAMPLE 16 (sample)'),
    (17, 1115.0, 'Plenum SAMPLE 17 (sample)'),
    (18, 1160.0, 'Plenum SAMPLE 18 (sample)'),
    (19, 1205.0, 'Plenum SAMPLE 19 (sample)'),
    (20, 1250.0, 'Plenum SAMPLE 20 (sample)');

-- Fan prices per impeller diameter.
INSERT INTO "PREZZI VENTILATORI" (DIAMETRO, PREZZOTE, PREZZONPL, PREZZONPL2, PREZZONPA, PREZZONPA710, CODICEAT) VALUES
    (250, 275.0, 325.0, 375.0, 425.0, 475.0, 'SMP-FAN-250'),
    (315, 346.5, 409.5, 472.5, 535.5, 598.5, 'SMP-FAN-315'),
    (355, 390.5, 461.5, 532.5, 603.5, 674.5, 'SMP-FAN-355'),
    (400, 440.0, 520.0, 600.0, 680.0, 760.0, 'SMP-FAN-400'),
    (450, 495.0, 585.0, 675.0, 765.0, 855.0, 'SMP-FAN-450'),
    (500, 550.0, 650.0, 750.0, 850.0, 950.0, 'SMP-FAN-500'),
    (560, 616.0, 728.0, 840.0, 952.0, 1064.0, 'SMP-FAN-560'),
    (630, 693.0, 819.0, 945.0, 1071.0, 1197.0, 'SMP-FAN-630'),
    (710, 781.0, 923.0, 1065.0, 1207.0, 1349.0, 'SMP-FAN-710'),
    (800, 880.0, 1040.0, 1200.0, 1360.0, 1520.0, 'SMP-FAN-800'),
    (900, 990.0, 1170.0, 1350.0, 1530.0, 1710.0, 'SMP-FAN-900'),
    (1000, 1100.0, 1300.0, 1500.0, 1700.0, 1900.0, 'SMP-FAN-1000');

-- Structure components: drain pans by code, omega profiles by type.
INSERT INTO "COMPONENTI STRUTTURA" (IDTIPOOMEGA, Codice, TIPOCOMP, CODCOMPONENTE, DESCRIZIONE, SPESSORE, VALORE8, PESO, VALORE10, RIFERIMENTO, LUNGMAX, LUNG2, UNITA, PREZZOKG) VALUES
    (0, 'LAMZNBAC', 1, 'BACINELLA', 'Galvanised drain pan (sample)', 1.0, 0.0, 7.8, 0.0, '', 3000, 1500, 'KG', 2.1),
    (0, 'LAMALLBAC', 1, 'BACINELLA', 'Aluminium drain pan (sample)', 1.2, 0.0, 2.7, 0.0, '', 3000, 1500, 'KG', 6.4),
    (0, 'LAMINOXBAC', 1, 'BACINELLA', 'Stainless drain pan (sample)', 1.0, 0.0, 7.8, 0.0, '', 3000, 1500, 'KG', 7.9),
    (13, 'OMEGA50', 1, 'OMEGA', 'Omega profile 50 (sample)', 1.5, 0.0, 1.1, 0.0, '', 6000, 0, 'ML', 5.5),
    (13, 'GIUNTO50', 2, 'GIUNTO', 'Omega joint 50 (sample)', 1.5, 0.0, 0.2, 0.0, '', 0, 0, 'NR', 1.2),
    (33, 'OMEGA60', 1, 'OMEGA', 'Omega profile 60 (sample)', 1.5, 0.0, 1.4, 0.0, '', 6000, 0, 'ML', 6.8),
    (33, 'GIUNTO60', 2, 'GIUNTO', 'Omega joint 60 (sample)', 1.5, 0.0, 0.3, 0.0, '', 0, 0, 'NR', 1.5);
