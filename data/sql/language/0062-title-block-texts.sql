-- Texts of the executive drawing's title block: the captions of its table and the drawing's
-- title, printed in the print language. Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995400, 'Offer'),
    (3, 995401, 'Date'),
    (3, 995402, 'Customer'),
    (3, 995403, 'Unit reference'),
    (3, 995404, 'Unit'),
    (3, 995405, 'Drawn by'),
    (3, 995406, 'Executive drawing');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995400, 'Offerta'),
    (3, 995401, 'Data'),
    (3, 995402, 'Cliente'),
    (3, 995403, 'Riferimento unità'),
    (3, 995404, 'Unità'),
    (3, 995405, 'Disegnato da'),
    (3, 995406, 'Disegno esecutivo');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995400, 'Tarjous'),
    (3, 995401, 'Päivämäärä'),
    (3, 995402, 'Asiakas'),
    (3, 995403, 'Koneen viite'),
    (3, 995404, 'Kone'),
    (3, 995405, 'Piirtäjä'),
    (3, 995406, 'Valmistuspiirustus');
