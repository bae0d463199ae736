-- The word before a section's length in the caption of its form; the word before its weight is
-- text 90097.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 90110, 'Length');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 90110, 'Lunghezza');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 90110, 'Pituus');
