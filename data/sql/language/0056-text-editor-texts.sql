-- The language editor's button that opens the text editor on the current text, and the text
-- editor's caption. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 991300, '&Edit'),
    (2, 991301, 'Edit text');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 991300, '&Modifica'),
    (2, 991301, 'Modifica testo');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 991300, '&Muokkaa'),
    (2, 991301, 'Muokkaa tekstiä');
