-- The fan's rows of a unit's price detail in the print language: the motor row ("(V1)" its
-- efficiency class or designation, "(V2)" its rated power in kW) with its price and discount
-- labels, and the inverter row ("(V1)" the number of fans). Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 975680, 'Motor (V1) kW (V2)'),
    (2, 975681, 'Price'),
    (2, 975682, 'Discount'),
    (2, 975683, 'With (V1) inverter');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 975680, 'Motore (V1) kW (V2)'),
    (2, 975681, 'Prezzo'),
    (2, 975682, 'Sconto'),
    (2, 975683, 'Con (V1) inverter');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 975680, 'Moottori (V1) kW (V2)'),
    (2, 975681, 'Hinta'),
    (2, 975682, 'Alennus'),
    (2, 975683, 'Taajuusmuuttajia (V1)');
