-- The Word specification refuses a paragraph document that names a part (a picture, a link) that
-- the document does not hold: %1 the paragraph document's file, %2 what it names.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 909000, 'The paragraph document "%1" cannot be added to the Word specification: it refers to "%2", which it does not hold. Mend or replace the paragraph document; the specification has not been written.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 909000, 'Il documento di paragrafo "%1" non può essere aggiunto al capitolato Word: fa riferimento a "%2", che non contiene. Correggere o sostituire il documento di paragrafo; il capitolato non è stato scritto.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 909000, 'Kappaleasiakirjaa "%1" ei voi lisätä Word-erittelyyn: se viittaa kohteeseen "%2", jota siinä ei ole. Korjaa tai vaihda kappaleasiakirja; erittelyä ei ole kirjoitettu.');
