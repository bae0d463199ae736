-- The refusal of a transfer file whose unit holds, on one of its sections, a number outside the
-- range of the form's field that takes it (the unit, the place and name of its section, then the
-- field's own refusal with its range). Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975109, 'The file cannot be imported: unit %1 holds, on its section %2 (%3), a value outside its field''s range. %4 Nothing has been imported.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975109, 'Il file non può essere importato: la macchina %1 contiene, nella sezione %2 (%3), un valore fuori dall''intervallo del suo campo. %4 Non è stato importato nulla.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975109, 'Tiedostoa ei voi tuoda: koneen %1 osassa %2 (%3) on arvo, joka on kenttänsä sallitun alueen ulkopuolella. %4 Mitään ei tuotu.');
