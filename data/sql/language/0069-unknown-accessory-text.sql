-- The refusal of a transfer file whose unit holds an accessory choice that the program's
-- catalogue does not have (the unit, the place of its section, the accessory and its value).
-- Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975108, 'The file cannot be imported: unit %1 holds, on its section %2, an accessory choice this program does not know (accessory %3, value %4). Nothing has been imported.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975108, 'Il file non può essere importato: la macchina %1 contiene, nella sezione %2, una scelta di accessorio che il programma non conosce (accessorio %3, valore %4). Non è stato importato nulla.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975108, 'Tiedostoa ei voi tuoda: koneen %1 osassa %2 on lisävarustevalinta, jota ohjelma ei tunne (lisävaruste %3, arvo %4). Mitään ei tuotu.');
