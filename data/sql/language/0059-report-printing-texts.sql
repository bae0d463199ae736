-- Printing the reports: the messages of a printer that cannot be used and of a report file that
-- cannot be written, the firm's telephone and fax in the page header, and the print preview
-- window. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993300, 'Unable to print on %1'),
    (2, 993301, 'The report could not be written: %1'),
    (2, 993302, 'Tel.'),
    (2, 993303, 'Fax'),
    (2, 993304, 'Print preview'),
    (2, 993305, 'Print'),
    (2, 993306, 'Close'),
    (2, 993307, '< Previous'),
    (2, 993308, 'Next >'),
    (2, 993309, 'Page %1 of %2'),
    (2, 993310, 'Zoom');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993300, 'Impossibile stampare su %1'),
    (2, 993301, 'Non è stato possibile scrivere il rapporto: %1'),
    (2, 993302, 'Tel.'),
    (2, 993303, 'Fax'),
    (2, 993304, 'Anteprima di stampa'),
    (2, 993305, 'Stampa'),
    (2, 993306, 'Chiudi'),
    (2, 993307, '< Precedente'),
    (2, 993308, 'Successiva >'),
    (2, 993309, 'Pagina %1 di %2'),
    (2, 993310, 'Zoom');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993300, 'Tulostus kohteeseen %1 ei onnistu'),
    (2, 993301, 'Raporttia ei voitu kirjoittaa: %1'),
    (2, 993302, 'Puh.'),
    (2, 993303, 'Faksi'),
    (2, 993304, 'Tulostuksen esikatselu'),
    (2, 993305, 'Tulosta'),
    (2, 993306, 'Sulje'),
    (2, 993307, '< Edellinen'),
    (2, 993308, 'Seuraava >'),
    (2, 993309, 'Sivu %1/%2'),
    (2, 993310, 'Suurennos');
