-- The message a production drawing gives once for a block drawing it cannot read, naming the file
-- (%1) and the reader's reason (%2). Sample texts of our own.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995004, 'The block drawing %1 cannot be read: %2. Its blocks are left out of the drawing.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995004, 'Il disegno dei blocchi %1 non si può leggere: %2. I suoi blocchi non sono stati disegnati.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995004, 'Lohkopiirustusta %1 ei voi lukea: %2. Sen lohkoja ei piirretty.');
