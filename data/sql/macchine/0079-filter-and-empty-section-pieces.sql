-- The casing pieces of the filter kinds with cells in a holding frame and of the empty section,
-- with their work times. SAMPLE DATA: our own pieces, formulas and times for trying the program
-- out, not any maker's published figures.
--
-- The activated carbon (9), bag (11), cell and bag (12) and absolute (13) filters clamp their
-- cells into a holding frame across the unit: a rail above and below each row of cells (one more
-- than the bank's rows, RFILTRI) and an upright at each side, 2 mm for the absolute filter. The
-- carbon filter's cartridges stand on a shelf per row, as deep as the cartridges (SPESFILTRI);
-- the absolute filter's cells are pressed on by a clamping bar per rail. The empty section (16)
-- has a floor plate over its length, none while it has no length. Values 1 and 2 the base width
-- and length (mm), 3 to 6 flanges on the width, 15 the number of pieces.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER", IDDESCRDB) VALUES
    (9, 2, 'Filter frame rail (sample)', 99, '60', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@+1', '1', 1.5, '', 0, '', '', '', '', '', '', 1, 1311025),
    (9, 2, 'Filter frame upright (sample)', 99, '60', '@ALT1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 2, 1311026),
    (9, 2, 'Carbon filter shelf (sample)', 99, '@SPESFILTRI@', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@', '1', 1.5, '', 0, '', '', '', '', '', '', 3, 1311027),
    (11, 2, 'Filter frame rail (sample)', 99, '60', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@+1', '1', 1.5, '', 0, '', '', '', '', '', '', 1, 1311025),
    (11, 2, 'Filter frame upright (sample)', 99, '60', '@ALT1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 2, 1311026),
    (12, 2, 'Filter frame rail (sample)', 99, '60', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@+1', '1', 1.5, '', 0, '', '', '', '', '', '', 1, 1311025),
    (12, 2, 'Filter frame upright (sample)', 99, '60', '@ALT1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 1.5, '', 0, '', '', '', '', '', '', 2, 1311026),
    (13, 2, 'Filter frame rail (sample)', 99, '60', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@+1', '1', 2.0, '', 0, '', '', '', '', '', '', 1, 1311025),
    (13, 2, 'Filter frame upright (sample)', 99, '60', '@ALT1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '2', '1', 2.0, '', 0, '', '', '', '', '', '', 2, 1311026),
    (13, 2, 'Filter clamping bar (sample)', 99, '40', '@BASE1@', '20', '20', '', '', '', '', '', '', '', '', '', '', '@RFILTRI@+1', '1', 1.5, '', 0, '', '', '', '', '', '', 3, 1311028),
    (16, 2, 'Empty section floor (sample)', 99, '@BASE1@', '@LEN@', '20', '20', '', '', '', '', '', '', '', '', '', '', '1', '1', 1.5, '', 0, '', '', '', '', '', '', 1, 1311029);

-- Work times of the pieces by their description (minutes at the width VMIN, VMED, VMAX, mm):
-- cycle 1 cutting, 2 bending, 6 assembly.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (7801, 'Filter frame rail (sample)', 1, 20, 2, 60, 2, 120, 3),
    (7802, 'Filter frame rail (sample)', 2, 20, 2, 60, 3, 120, 4),
    (7803, 'Filter frame rail (sample)', 6, 20, 3, 60, 4, 120, 5),
    (7804, 'Filter frame upright (sample)', 1, 20, 2, 60, 2, 120, 3),
    (7805, 'Filter frame upright (sample)', 2, 20, 2, 60, 3, 120, 4),
    (7806, 'Filter frame upright (sample)', 6, 20, 3, 60, 4, 120, 5),
    (7807, 'Carbon filter shelf (sample)', 1, 300, 3, 450, 4, 600, 5),
    (7808, 'Carbon filter shelf (sample)', 2, 300, 2, 450, 3, 600, 4),
    (7809, 'Carbon filter shelf (sample)', 6, 300, 4, 450, 5, 600, 6),
    (7810, 'Filter clamping bar (sample)', 1, 20, 2, 40, 2, 80, 3),
    (7811, 'Filter clamping bar (sample)', 2, 20, 2, 40, 3, 80, 4),
    (7812, 'Filter clamping bar (sample)', 6, 20, 3, 40, 4, 80, 5),
    (7813, 'Empty section floor (sample)', 1, 500, 3, 1500, 5, 3000, 8),
    (7814, 'Empty section floor (sample)', 2, 500, 2, 1500, 3, 3000, 5),
    (7815, 'Empty section floor (sample)', 6, 500, 6, 1500, 9, 3000, 14);
