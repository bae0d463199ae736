-- The price summary's notes of the transport that the units' prices already hold: printed apart
-- from the amounts that the totals add. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994310, 'Transport, included in the price: %1'),
    (2, 994311, 'Transport of all units, included in the totals: %1');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994310, 'Trasporto, compreso nel prezzo: %1'),
    (2, 994311, 'Trasporto di tutte le unità, compreso nei totali: %1');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994310, 'Kuljetus, sisältyy hintaan: %1'),
    (2, 994311, 'Kaikkien koneiden kuljetus, sisältyy loppusummiin: %1');
