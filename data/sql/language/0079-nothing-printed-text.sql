-- Said after the user chose not to replace a print's file that exists, with the file's path.
-- Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993319, 'Nothing was printed: the file %1 is kept as it was.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993319, 'Non è stato stampato nulla: il file %1 resta com''era.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993319, 'Mitään ei tulostettu: tiedosto %1 säilyy ennallaan.');
