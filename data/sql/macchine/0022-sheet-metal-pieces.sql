-- Sheet-metal pieces and their work times. SAMPLE DATA: our own pieces, formulas and times for
-- trying the program out, not any maker's published figures.
--
-- A section takes the pieces of its type for every model (IDMACCHINA 99), those of every type
-- (IDSEZIONE 99) for the unit's model, and those of its type for the unit's model; a row of
-- every type for every model is never taken. A NULL text takes the text of the row before, so
-- every text column holds a text, empty where there is none. A piece without price code has
-- kind 2 (never priced) and a material of 1 to 5.

-- The two pieces of the first catalogue: never priced, texts instead of NULL; the cover of every
-- type belongs to one model, since no row stands for every type and every model.
UPDATE LAMIERATI SET TIPO = 2 WHERE DESCRIZIONE IN ('Cover (sample)', 'Motor base (sample)');
UPDATE LAMIERATI SET IDMACCHINA = 3 WHERE DESCRIZIONE = 'Cover (sample)';
UPDATE LAMIERATI SET
    F1 = COALESCE(F1, ''), F2 = COALESCE(F2, ''),
    F3 = COALESCE(F3, ''), F4 = COALESCE(F4, ''), F5 = COALESCE(F5, ''), F6 = COALESCE(F6, ''),
    F7 = COALESCE(F7, ''), F8 = COALESCE(F8, ''), F9 = COALESCE(F9, ''), F10 = COALESCE(F10, ''),
    F11 = COALESCE(F11, ''), F12 = COALESCE(F12, ''), F13 = COALESCE(F13, ''), F14 = COALESCE(F14, ''),
    F15 = COALESCE(F15, ''), MATERIALE = COALESCE(MATERIALE, ''), CODPREZZO = COALESCE(CODPREZZO, ''),
    CODICE2 = COALESCE(CODICE2, ''), CONDIZIONE = COALESCE(CONDIZIONE, ''), F16 = COALESCE(F16, ''),
    F17 = COALESCE(F17, ''), F18 = COALESCE(F18, ''), F19 = COALESCE(F19, '')
WHERE DESCRIZIONE IN ('Cover (sample)', 'Motor base (sample)');

-- Formulas: values 1 and 2 the base width and length (mm), 3 to 6 flanges on the width, 7 to 10
-- flanges on the length, 15 the number of pieces (the quantity of a piece with a price code).
-- "@PG@" is twice the sheet thickness.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    -- water coil: a stainless drip tray of the unit's thickness, a partition of hygienic units
    -- on SAMPLE 03 and the connection flange, priced by the metre
    (3, 2, 'Drip tray (sample)', 99, '@BASE1@-2*@PG@', '@LEN@', '40', '40', '', '', '40', '40', '', '', '', '', '', '', '1', '3', -1.0, '', 0, 'BAC', '', '', '', '', '', 1),
    (3, 2, 'Coil partition (sample)', 3, '@ALT1@', '@LEN@-@PG@', '25', '', '', '', '25', '', '', '', '', '', '', '', '1', '1', 1.0, '', 0, '', '@TIPOESEC@', '', '', '', '', 2),
    (3, 1, 'Coil connection flange (sample)', 99, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@BASE@+@ALT@)/1000', '1', 1.5, 'FLANGIA9', 0, '', '', '', '', '', '', 3),
    -- fan: a guard over the motor of a lower-level fan on SAMPLE 03 and four priced lifting lugs
    (21, 2, 'Motor guard (sample)', 3, '@BASE1@/2+2*@PG@', '300', '30', '', '', '', '30', '', '', '', '', '', '', '', '1', '1', 1.0, '', 0, '', '@ONTOP@=0', '', '', '', '', 3),
    (21, 1, 'Lifting lug (sample)', 99, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '4', '1', 3.0, 'GOLFARE', 0, '', '', '', '', '', '', 4),
    -- every type on SAMPLE 20: the base closing sheet, wider than one sheet, so made of two
    (99, 2, 'Base closing sheet (sample)', 20, '@BASE@+2*@PROF@+100', '@LEN@', '', '', '', '', '', '', '', '', '', '', '', '', '1', '1', 1.5, '', 0, '', '', '', '', '', '', 2);

-- Work times of the pieces by their description (minutes at the width VMIN, VMED, VMAX, mm):
-- cycle 1 cutting, 2 bending, 6 assembly, 7 finishing.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (7, 'Drip tray (sample)', 1, 500, 4, 1500, 6, 3000, 9),
    (8, 'Drip tray (sample)', 2, 500, 6, 1500, 9, 3000, 14),
    (9, 'Drip tray (sample)', 6, 500, 10, 1500, 15, 3000, 24),
    (10, 'Drip tray (sample)', 7, 500, 3, 1500, 4, 3000, 6),
    (11, 'Coil partition (sample)', 1, 500, 3, 1500, 5, 3000, 8),
    (12, 'Coil partition (sample)', 2, 500, 2, 1500, 4, 3000, 6),
    (13, 'Coil partition (sample)', 6, 500, 6, 1500, 9, 3000, 14),
    (14, 'Coil partition (sample)', 7, 500, 1, 1500, 2, 3000, 3),
    (15, 'Cover (sample)', 1, 500, 3, 1500, 5, 3000, 8),
    (16, 'Cover (sample)', 2, 500, 2, 1500, 3, 3000, 5),
    (17, 'Cover (sample)', 6, 500, 5, 1500, 8, 3000, 12),
    (18, 'Cover (sample)', 7, 500, 1, 1500, 2, 3000, 3),
    (19, 'Motor base (sample)', 1, 250, 4, 750, 6, 1500, 9),
    (20, 'Motor base (sample)', 2, 250, 3, 750, 5, 1500, 7),
    (21, 'Motor base (sample)', 6, 250, 12, 750, 18, 1500, 26),
    (22, 'Motor base (sample)', 7, 250, 2, 750, 3, 1500, 4),
    (23, 'Motor guard (sample)', 1, 250, 2, 750, 3, 1500, 5),
    (24, 'Motor guard (sample)', 2, 250, 2, 750, 3, 1500, 4),
    (25, 'Motor guard (sample)', 6, 250, 4, 750, 6, 1500, 9),
    (26, 'Motor guard (sample)', 7, 250, 1, 750, 1, 1500, 2),
    (27, 'Base closing sheet (sample)', 1, 500, 4, 1500, 6, 3000, 10),
    (28, 'Base closing sheet (sample)', 2, 500, 3, 1500, 4, 3000, 6),
    (29, 'Base closing sheet (sample)', 6, 500, 6, 1500, 10, 3000, 16),
    (30, 'Base closing sheet (sample)', 7, 500, 2, 1500, 3, 3000, 4);
