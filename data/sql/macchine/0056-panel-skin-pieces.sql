-- The skin sheets of the casing panels. SAMPLE DATA of our own pieces and formulas, not any
-- maker's figures.
--
-- LAMIERATI gains CODICE, the piece's own code: the production data pick the skin pieces (section
-- type 10000, every model 99) by "PANN-" followed by the panel thickness ("35" for 50 mm panels,
-- "50" for 100 mm) and the outer skin sheet in tenths of a millimetre ("6" or "8").
ALTER TABLE LAMIERATI ADD COLUMN CODICE VARCHAR(20);

-- Each code has an outer and an inner skin: the panel's length and height (@LPANN@, @HPANN@) with a
-- flange of half the panel thickness (@PANN@) on each edge, the inner flanges short of the outer
-- sheet by the bend allowance (@PG@) twice. Never priced (the casing prices its panels by area);
-- galvanised sheet of the code's thickness.
INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER", CODICE) VALUES
    (10000, 2, 'Panel outer skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@', '@PANN@', '', '', '@PANN@', '@PANN@', '', '', '', '', '', '', '1', '1', 0.6, '', 0, '', '', '', '', '', '', 1, 'PANN-356'),
    (10000, 2, 'Panel inner skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '', '', '', '', '1', '1', 0.6, '', 0, '', '', '', '', '', '', 2, 'PANN-356'),
    (10000, 2, 'Panel outer skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@', '@PANN@', '', '', '@PANN@', '@PANN@', '', '', '', '', '', '', '1', '1', 0.8, '', 0, '', '', '', '', '', '', 3, 'PANN-358'),
    (10000, 2, 'Panel inner skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '', '', '', '', '1', '1', 0.8, '', 0, '', '', '', '', '', '', 4, 'PANN-358'),
    (10000, 2, 'Panel outer skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@', '@PANN@', '', '', '@PANN@', '@PANN@', '', '', '', '', '', '', '1', '1', 0.6, '', 0, '', '', '', '', '', '', 5, 'PANN-506'),
    (10000, 2, 'Panel inner skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '', '', '', '', '1', '1', 0.6, '', 0, '', '', '', '', '', '', 6, 'PANN-506'),
    (10000, 2, 'Panel outer skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@', '@PANN@', '', '', '@PANN@', '@PANN@', '', '', '', '', '', '', '1', '1', 0.8, '', 0, '', '', '', '', '', '', 7, 'PANN-508'),
    (10000, 2, 'Panel inner skin (sample)', 99, '@LPANN@', '@HPANN@', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '@PANN@-2*@PG@', '@PANN@-2*@PG@', '', '', '', '', '', '', '1', '1', 0.8, '', 0, '', '', '', '', '', '', 8, 'PANN-508');
