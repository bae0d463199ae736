-- Sample profile rules of our own (see 0013) for the plenum (24), the plate recuperator (22) and
-- the mixing chamber (7): every face code, the start (-1), the end (-2) and offsets, a formula
-- position, a horizontal divider, a division-only row, a partition wall and conditions.
INSERT INTO "INFO DIVISIONI PANNELLI" (IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, "ORDER", ORIZZONTALE, LUNGHEZZA, ALTEZZA, DIVISIONE, POSPARETE) VALUES
    (24, -5.0, '-2', '', 1, 0, '0', '0', 0, ''),
    (24, 5.0, '-1', '@SECPOS@>1', 2, 0, '0', '0', 0, ''),
    (24, 6.0, '-1', '@SECPOS@>1', 3, 0, '0', '0', 0, ''),
    (22, -1.0, '=@LEN@/2', '', 1, 0, '0', '0', 1, ''),
    (22, 1.0, '=@LEN@/2', '', 2, 0, '0', '0', 0, '=@LEN@/2'),
    (22, 3.0, '0', '', 3, 0, '0', '0', 0, ''),
    (22, -2.0, '0', '', 4, 1, '=@LEN@', '900', 0, ''),
    (22, 4.0, '-1', '', 5, 0, '0', '0', 0, ''),
    (22, -4.0, '-2', '', 6, 0, '0', '0', 0, ''),
    (22, 2.0, '-2', '@LEN@>1000', 7, 0, '0', '0', 1, ''),
    (7, -3.0, '-1', '', 1, 0, '0', '0', 0, ''),
    (7, 2.0, '100', '@LEN@>600', 2, 0, '0', '0', 0, ''),
    (7, -5.0, '-2', '', 3, 0, '0', '0', 0, '');
