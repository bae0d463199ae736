-- The warning a production drawing gives once it is drawn, above the list of the blocks it left
-- out because the block list (FILEDWG) lacks them. Sample texts of our own.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995003, 'These blocks are not in the block list (FILEDWG) and were left out of the drawing:');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995003, 'Questi blocchi non sono nell''elenco dei blocchi (FILEDWG) e non sono stati disegnati:');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995003, 'Näitä lohkoja ei ole lohkoluettelossa (FILEDWG), eikä niitä piirretty:');
