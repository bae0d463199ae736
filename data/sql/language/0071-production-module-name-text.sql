-- The production data editor's omega grid names each omega's module by its number. Sample text of
-- our own and its translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 43230, 'Module %1');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 43230, 'Modulo %1');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 43230, 'Moduuli %1');
