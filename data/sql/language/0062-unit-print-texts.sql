-- Texts of the print and preview of a unit's report: the wait window while the report is built,
-- the message when no preview window can be made, and the offer information sheet's two Word
-- choices of a print. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25050, 'Preparing the report...'),
    (2, 995300, 'Unable to print. Check for existence of default printer'),
    (2, 995301, 'Write the Word specification'),
    (2, 995302, 'Word specification only, do not print');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25050, 'Preparazione della stampa...'),
    (2, 995300, 'Impossibile stampare. Verificare che esista una stampante predefinita'),
    (2, 995301, 'Scrivi il capitolato Word'),
    (2, 995302, 'Solo capitolato Word, non stampare');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25050, 'Raporttia valmistellaan...'),
    (2, 995300, 'Tulostus ei onnistu. Tarkista, että oletustulostin on olemassa'),
    (2, 995301, 'Kirjoita Word-erittely'),
    (2, 995302, 'Vain Word-erittely, älä tulosta');
