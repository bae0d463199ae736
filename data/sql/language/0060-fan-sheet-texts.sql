-- The fan's data sheet "skventilatore.ogl", printed from the fan's chart dialog: its title and
-- the labels of the offer rows, and the status-bar line that names the PDF file written. The
-- dialog's caption and buttons use texts that are already there. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994000, 'Written: %1'),
    (2, 994001, 'Fan data sheet'),
    (2, 994002, 'Offer'),
    (2, 994003, 'Date'),
    (2, 994004, 'Customer'),
    (2, 994005, 'Unit reference');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994000, 'Scritto: %1'),
    (2, 994001, 'Scheda tecnica del ventilatore'),
    (2, 994002, 'Offerta'),
    (2, 994003, 'Data'),
    (2, 994004, 'Cliente'),
    (2, 994005, 'Riferimento unità');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994000, 'Kirjoitettu: %1'),
    (2, 994001, 'Puhaltimen tekninen erittely'),
    (2, 994002, 'Tarjous'),
    (2, 994003, 'Päivämäärä'),
    (2, 994004, 'Asiakas'),
    (2, 994005, 'Koneen viite');
