-- The wording of a price summary whose units are priced in more than one currency, and the price
-- detail's lines between the total before discounts and the unit price: each rounding to whole
-- units, the total after the discounts. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993400, 'The totals of the offer are given below, one for each currency.'),
    (2, 993401, 'Rounding to whole units'),
    (2, 993402, 'Total after discounts');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993400, 'I totali dell''offerta sono riportati sotto, uno per ogni valuta.'),
    (2, 993401, 'Arrotondamento all''unità'),
    (2, 993402, 'Totale dopo gli sconti');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993400, 'Tarjouksen loppusummat ovat alla, yksi kullekin valuutalle.'),
    (2, 993401, 'Pyöristys kokonaisiin yksiköihin'),
    (2, 993402, 'Yhteensä alennusten jälkeen');
