-- Sample profile rules of our own (see 0002): where a section type puts frame profiles. Face
-- codes 1 to 6 are the faces, -1 to -4 the side walls by the inspection and connection sides,
-- -5 a joint with the neighbour; positions -1 and -2 are the section's start and end, other
-- numbers offsets in mm; a leading "=" makes a position a formula.
INSERT INTO "INFO DIVISIONI PANNELLI" (IDSEZIONE, FACCIA, POSIZIONE, CONDIZIONE, "ORDER", ORIZZONTALE, LUNGHEZZA, ALTEZZA, DIVISIONE, POSPARETE) VALUES
    (13, 2.0, '-1', '', 1, 0, '0', '0', 0, ''),
    (13, -1.0, '=@LEN@/2', '', 2, 0, '0', '0', 1, ''),
    (14, -5.0, '-1', '', 1, 0, '0', '0', 0, ''),
    (15, 5.0, '300', '', 1, 1, '=@BASE@', '0', 0, ''),
    (15, -2.0, '-2', '@LEN@>1000', 2, 0, '0', '0', 0, ''),
    (17, -3.0, '=IF(@ONTOP@;-1;-2)', '', 1, 0, '0', '0', 0, ''),
    (18, -4.0, '-2', '@NCOMP@>2', 1, 0, '0', '0', 0, ''),
    (19, 6.0, '-2', '', 1, 0, '0', '0', 0, '');
