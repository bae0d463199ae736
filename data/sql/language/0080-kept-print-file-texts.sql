-- Said after the user chose not to replace a file of a print whose other files were written or go
-- on: the drawing pages beside an RTF report (with the file kept, or the file written and the
-- copy kept) and the Word specification. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993324, 'The report was written without its drawing pages: the file %1 is kept as it was.'),
    (2, 993325, 'The drawing pages were written to %1; the file %2 beside the report is kept as it was.'),
    (2, 993326, 'The Word document %1 is kept as it was; the rest of the print goes on.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993324, 'Il rapporto è stato scritto senza le pagine dei disegni: il file %1 resta com''era.'),
    (2, 993325, 'Le pagine dei disegni sono state scritte in %1; il file %2 accanto al rapporto resta com''era.'),
    (2, 993326, 'Il documento Word %1 resta com''era; il resto della stampa prosegue.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993324, 'Raportti kirjoitettiin ilman piirustussivuja: tiedosto %1 säilyy ennallaan.'),
    (2, 993325, 'Piirustussivut kirjoitettiin tiedostoon %1; raportin vieressä oleva tiedosto %2 säilyy ennallaan.'),
    (2, 993326, 'Word-asiakirja %1 säilyy ennallaan; muu tulostus jatkuu.');
