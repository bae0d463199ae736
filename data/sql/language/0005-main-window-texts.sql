-- Texts of the main window: its caption and the titles and items of its menu bar. Text 12520
-- names both the save command and the offer number dialog that the first save of an offer opens.

UPDATE "English" SET DESCR = 'Save offer' WHERE IDDESCR = 12520;
UPDATE "Italiano" SET DESCR = 'Salva offerta' WHERE IDDESCR = 12520;
UPDATE "Finnish" SET DESCR = 'Save offer' WHERE IDDESCR = 12520;

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 12500, 'New offer'),
    (2, 12501, '&File'),
    (2, 12540, 'Print...'),
    (2, 12550, 'Print preview'),
    (2, 12555, 'Print complete offer'),
    (2, 12560, 'Print setup...'),
    (2, 12570, 'Exit'),
    (2, 12575, 'Delete offer'),
    (2, 12580, '&Unit'),
    (2, 12590, 'Size selection'),
    (2, 12600, 'Price calculation'),
    (2, 12610, '&View'),
    (2, 12620, 'Toolbar'),
    (2, 12630, 'Status bar'),
    (2, 12640, 'About ZEF...'),
    (2, 12650, '&Options'),
    (2, 12655, 'Delete unit'),
    (2, 12670, 'Settings'),
    (2, 12750, 'Offer export'),
    (2, 12760, 'Offer import'),
    (2, 17170, 'Archives'),
    (2, 25010, 'Air handling units');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 12500, 'Nuova offerta'),
    (2, 12501, '&File'),
    (2, 12540, 'Stampa...'),
    (2, 12550, 'Anteprima di stampa'),
    (2, 12555, 'Stampa offerta completa'),
    (2, 12560, 'Imposta stampante...'),
    (2, 12570, 'Esci'),
    (2, 12575, 'Elimina offerta'),
    (2, 12580, '&Macchina'),
    (2, 12590, 'Selezione grandezza'),
    (2, 12600, 'Calcolo prezzo'),
    (2, 12610, '&Visualizza'),
    (2, 12620, 'Barra degli strumenti'),
    (2, 12630, 'Barra di stato'),
    (2, 12640, 'Informazioni su ZEF...'),
    (2, 12650, '&Opzioni'),
    (2, 12655, 'Elimina macchina'),
    (2, 12670, 'Configurazione'),
    (2, 12750, 'Esporta offerta'),
    (2, 12760, 'Importa offerta'),
    (2, 17170, 'Archivi'),
    (2, 25010, 'Unità di trattamento aria');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR, DESCR2)
    SELECT IDGRUPPO, IDDESCR, DESCR, DESCR2 FROM "English"
    WHERE IDDESCR IN (12500, 12501, 12540, 12550, 12555, 12560, 12570, 12575, 12580, 12590, 12600,
                      12610, 12620, 12630, 12640, 12650, 12655, 12670, 12750, 12760, 17170, 25010);
