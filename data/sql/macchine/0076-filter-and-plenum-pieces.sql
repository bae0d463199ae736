-- The panel filter's and the plenum's sheet-metal pieces and their work times. SAMPLE DATA: our
-- own pieces, formulas and times for trying the program out, not any maker's published figures.
--
-- The panel filter (10) slides its cells in on guide rails across the unit, one more than the
-- bank's rows (RFILTRI). The plenum (24) has a floor plate over its length and a perforated
-- diffuser plate across its face; a plenum without length has neither. Values 1 and 2 the base
-- width and length (mm), 3 to 6 flanges on the width, 7 to 10 flanges on the length, 15 the
-- number of pieces.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    (10, 2, 'Filter guide rail (sample)', 99, '40', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@+1', '1', 1.5, '', 0, '', '', '', '', '', '', 1),
    (24, 2, 'Plenum floor plate (sample)', 99, '@BASE1@', '@LEN@', '20', '20', '', '', '', '', '', '', '', '', '', '', '1', '1', 1.5, '', 0, '', '', '', '', '', '', 1),
    (24, 2, 'Plenum diffuser plate (sample)', 99, '@BASE1@', '@ALT1@', '20', '20', '', '', '20', '20', '', '', '', '', '', '', '1', '1', 1.0, '', 0, '', '', '', '', '', '', 2);

-- Work times of the pieces by their description (minutes at the width VMIN, VMED, VMAX, mm):
-- cycle 1 cutting, 2 bending, 6 assembly, 7 finishing.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (7601, 'Filter guide rail (sample)', 1, 20, 2, 40, 2, 80, 3),
    (7602, 'Filter guide rail (sample)', 2, 20, 2, 40, 3, 80, 4),
    (7603, 'Filter guide rail (sample)', 6, 20, 4, 40, 5, 80, 6),
    (7604, 'Plenum floor plate (sample)', 1, 500, 3, 1500, 5, 3000, 8),
    (7605, 'Plenum floor plate (sample)', 2, 500, 2, 1500, 3, 3000, 5),
    (7606, 'Plenum floor plate (sample)', 6, 500, 6, 1500, 9, 3000, 14),
    (7607, 'Plenum diffuser plate (sample)', 1, 500, 4, 1500, 6, 3000, 10),
    (7608, 'Plenum diffuser plate (sample)', 2, 500, 2, 1500, 4, 3000, 6),
    (7609, 'Plenum diffuser plate (sample)', 6, 500, 5, 1500, 8, 3000, 12),
    (7610, 'Plenum diffuser plate (sample)', 7, 500, 1, 1500, 2, 3000, 3);
