-- An imported offer never takes the number of another offer: the import says which number it
-- got when none was typed, or when the one typed is in use. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993440, 'The offer has been stored as number %1.'),
    (2, 993441, 'Another offer already has the number %1: this offer has been stored as number %2.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993440, 'L''offerta è stata memorizzata con il numero %1.'),
    (2, 993441, 'Un''altra offerta ha già il numero %1: questa offerta è stata memorizzata con il numero %2.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993440, 'Tarjous on tallennettu numerolla %1.'),
    (2, 993441, 'Toisella tarjouksella on jo numero %1: tämä tarjous on tallennettu numerolla %2.');
