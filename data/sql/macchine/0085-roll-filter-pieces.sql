-- The roll filter's sheet-metal pieces and their work times. SAMPLE DATA: our own pieces,
-- formulas and times for trying the program out, not any maker's published figures.
--
-- The roll filter (14) holds its clean and its used roll in two cassettes across the unit, above
-- and below the face, and leads the media down two side guides over the face's height. Values 1
-- and 2 the base width and length (mm), 3 to 6 flanges on the width, 7 to 10 flanges on the
-- length, 15 the number of pieces.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    (14, 2, 'Roll filter cassette (sample)', 99, '@BASE1@', '320', '20', '20', '', '', '20', '20', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 1),
    (14, 2, 'Roll filter guide (sample)', 99, '80', '@ALT1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 2);

-- Work times of the pieces by their description (minutes at the width VMIN, VMED, VMAX, mm):
-- cycle 1 cutting, 2 bending, 6 assembly.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (8501, 'Roll filter cassette (sample)', 1, 500, 3, 1500, 5, 3000, 8),
    (8502, 'Roll filter cassette (sample)', 2, 500, 3, 1500, 4, 3000, 6),
    (8503, 'Roll filter cassette (sample)', 6, 500, 6, 1500, 9, 3000, 14),
    (8504, 'Roll filter guide (sample)', 1, 500, 2, 1500, 3, 3000, 4),
    (8505, 'Roll filter guide (sample)', 2, 500, 2, 1500, 3, 3000, 4),
    (8506, 'Roll filter guide (sample)', 6, 500, 3, 1500, 4, 3000, 5);
