-- The casing pieces of the electric heater, which weighs its sheet metal alone, with their work
-- times. SAMPLE DATA: our own pieces, formulas and times for trying the program out, not any
-- maker's published figures.
--
-- The heating elements stand in a frame across the unit, as deep as the heater block (150 mm): a
-- rail above and below and an upright at each side; the elements' wiring ends in a terminal box
-- on the frame. Values 1 and 2 the base width and length (mm), 3 and 4 flanges on the width,
-- 15 the number of pieces; the texts of the descriptions are in the language script of the same
-- name.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER", IDDESCRDB) VALUES
    (5, 2, 'Heater frame rail (sample)', 99, '150', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 1, 1311030),
    (5, 2, 'Heater frame upright (sample)', 99, '150', '@ALT1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 2, 1311031),
    (5, 2, 'Heater terminal box (sample)', 99, '300', '400', '60', '60', '', '', '', '', '', '', '', '', '', '', '1', '1', 1.5, '', 0, '', '', '', '', '', '', 3, 1311032);

-- Work times of the pieces by their description (minutes at the width VMIN, VMED, VMAX, mm):
-- cycle 1 cutting, 2 bending, 6 assembly.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (8001, 'Heater frame rail (sample)', 1, 100, 2, 150, 2, 200, 3),
    (8002, 'Heater frame rail (sample)', 2, 100, 2, 150, 3, 200, 4),
    (8003, 'Heater frame rail (sample)', 6, 100, 3, 150, 4, 200, 5),
    (8004, 'Heater frame upright (sample)', 1, 100, 2, 150, 2, 200, 3),
    (8005, 'Heater frame upright (sample)', 2, 100, 2, 150, 3, 200, 4),
    (8006, 'Heater frame upright (sample)', 6, 100, 3, 150, 4, 200, 5),
    (8007, 'Heater terminal box (sample)', 1, 200, 3, 300, 4, 400, 5),
    (8008, 'Heater terminal box (sample)', 2, 200, 4, 300, 5, 400, 6),
    (8009, 'Heater terminal box (sample)', 6, 200, 5, 300, 6, 400, 8);
