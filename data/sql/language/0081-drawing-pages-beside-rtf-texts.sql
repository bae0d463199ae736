-- The drawing pages of an RTF report go beside it under its name: the question before they replace
-- a file of that name, and what is told when they cannot be written. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993340, 'The file %1 exists already. Replace it with the drawing pages of the report?'),
    (2, 993341, 'The report was written without its drawing pages, which could not be written: %1');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993340, 'Il file %1 esiste già. Sostituirlo con le pagine dei disegni del rapporto?'),
    (2, 993341, 'Il rapporto è stato scritto senza le pagine dei disegni, che non si sono potute scrivere: %1');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993340, 'Tiedosto %1 on jo olemassa. Korvataanko se raportin piirustussivuilla?'),
    (2, 993341, 'Raportti kirjoitettiin ilman piirustussivuja, joita ei voitu kirjoittaa: %1');
