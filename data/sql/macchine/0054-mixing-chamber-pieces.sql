-- The mixing chambers' damper pieces (SAMPLE DATA of our own, not any maker's figures): each
-- damper's frame, priced by the metre of its perimeter, and its blades, priced by the square metre
-- of its face, from the damper sizes that the chamber computes (HSERR1/LSERR1 its own damper,
-- HSERR2/LSERR2 its second damper section's, mm); a three-damper chamber with the standard second
-- damper in its roof (SERR = 1) adds the two supports of that damper. F1 is the damper's width,
-- by which the pieces' work times are read; F15 the quantity.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    (6, 1, 'Damper frame (sample)', 99, '@LSERR1@', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@HSERR1@+@LSERR1@)/1000', '1', 1.0, 'TELSERR', 0, '', '', '', '', '', '', 1),
    (6, 1, 'Damper blades (sample)', 99, '@LSERR1@', '', '', '', '', '', '', '', '', '', '', '', '', '', '@HSERR1@*@LSERR1@/1000000', '1', 0.8, 'PALSERR', 0, '', '', '', '', '', '', 2),
    (7, 1, 'Damper frame (sample)', 99, '@LSERR1@', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@HSERR1@+@LSERR1@)/1000', '1', 1.0, 'TELSERR', 0, '', '', '', '', '', '', 1),
    (7, 1, 'Damper blades (sample)', 99, '@LSERR1@', '', '', '', '', '', '', '', '', '', '', '', '', '', '@HSERR1@*@LSERR1@/1000000', '1', 0.8, 'PALSERR', 0, '', '', '', '', '', '', 2),
    (7, 1, 'Damper frame (sample)', 99, '@LSERR2@', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@HSERR2@+@LSERR2@)/1000', '1', 1.0, 'TELSERR', 0, '', '', '', '', '', '', 3),
    (7, 1, 'Damper blades (sample)', 99, '@LSERR2@', '', '', '', '', '', '', '', '', '', '', '', '', '', '@HSERR2@*@LSERR2@/1000000', '1', 0.8, 'PALSERR', 0, '', '', '', '', '', '', 4),
    (8, 1, 'Damper frame (sample)', 99, '@LSERR1@', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@HSERR1@+@LSERR1@)/1000', '1', 1.0, 'TELSERR', 0, '', '', '', '', '', '', 1),
    (8, 1, 'Damper blades (sample)', 99, '@LSERR1@', '', '', '', '', '', '', '', '', '', '', '', '', '', '@HSERR1@*@LSERR1@/1000000', '1', 0.8, 'PALSERR', 0, '', '', '', '', '', '', 2),
    (8, 1, 'Damper frame (sample)', 99, '@LSERR2@', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*(@HSERR2@+@LSERR2@)/1000', '1', 1.0, 'TELSERR', 0, '', '', '', '', '', '', 3),
    (8, 1, 'Damper blades (sample)', 99, '@LSERR2@', '', '', '', '', '', '', '', '', '', '', '', '', '', '@HSERR2@*@LSERR2@/1000000', '1', 0.8, 'PALSERR', 0, '', '', '', '', '', '', 4),
    (8, 1, 'Roof damper support (sample)', 99, '@LSERR2@', '', '', '', '', '', '', '', '', '', '', '', '', '', '2*@SERR@', '1', 1.5, 'SUPSERR', 0, '', '', '', '', '', '', 5);

-- Work times of the damper pieces (minutes per piece at the damper widths VMIN, VMED, VMAX, mm):
-- cycle 1 cutting, 2 bending, 6 assembly, 7 finishing.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (5401, 'Damper frame (sample)', 1, 500, 3, 1000, 4, 2000, 6),
    (5402, 'Damper frame (sample)', 2, 500, 4, 1000, 5, 2000, 8),
    (5403, 'Damper frame (sample)', 6, 500, 10, 1000, 14, 2000, 20),
    (5404, 'Damper frame (sample)', 7, 500, 2, 1000, 3, 2000, 4),
    (5405, 'Damper blades (sample)', 6, 500, 12, 1000, 18, 2000, 30),
    (5406, 'Roof damper support (sample)', 1, 500, 1, 1000, 1, 2000, 2),
    (5407, 'Roof damper support (sample)', 6, 500, 4, 1000, 5, 2000, 6);

-- Fitting an actuator to a damper takes its time (minutes), on the chamber and on its damper
-- sections alike.
UPDATE ACCESSORI SET TEMPO = 25.0 WHERE IDVALACCESSORIO IN (57, 326, 328, 405);
