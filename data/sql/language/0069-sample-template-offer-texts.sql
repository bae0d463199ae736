-- The name and notes of the template offer that holds the sample unit templates (sample data of
-- our own), saved in the language the program runs in when it makes the templates database.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400176, 'Sample templates'),
    (2, 400177, 'Sample data of our own, for trying the program out.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400176, 'Modelli di esempio'),
    (2, 400177, 'Dati di esempio nostri, per provare il programma.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400176, 'Esimerkkimallit'),
    (2, 400177, 'Omaa esimerkkiaineistoa ohjelman kokeilemiseen.');
