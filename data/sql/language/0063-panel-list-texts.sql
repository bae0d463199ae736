-- Texts of the production view's internal panel list: the title beside the firm's name in its
-- page header. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 996600, 'internal panel list');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 996600, 'elenco pannelli interno');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 996600, 'sisäinen paneeliluettelo');
