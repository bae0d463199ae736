-- Printed wording in every language: the coils' glycol sentence of the Word paragraphs (left out
-- for plain water), the electric heater's mains supply, the motor's poles and the coil's depth
-- on the price detail, which were printed in one language only or misspelt. Sample texts of our
-- own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (5, 103770, 'Glycol in the water: (V1), (V2) %.'),
    (2, 167300, 'three-phase (V1) V, (V2) Hz'),
    (2, 167310, '(V1) poles'),
    (2, 167320, 'Depth mm');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (5, 103770, 'Glicole nell''acqua: (V1), (V2) %.'),
    (2, 167300, 'trifase (V1) V, (V2) Hz'),
    (2, 167310, '(V1) poli'),
    (2, 167320, 'Profondità mm');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (5, 103770, 'Glykoli vedessä: (V1), (V2) %.'),
    (2, 167300, 'kolmivaihe (V1) V, (V2) Hz'),
    (2, 167310, '(V1)-napainen'),
    (2, 167320, 'Syvyys mm');

-- The default commercial terms of a new offer are the terms alone: the report prints each beside
-- its own label, which they repeated ("Validity: Validity: 30 days").
UPDATE "English" SET DESCR = '30 days' WHERE IDDESCR = 25060;
UPDATE "English" SET DESCR = '12 months from delivery' WHERE IDDESCR = 25070;
UPDATE "English" SET DESCR = 'ex works' WHERE IDDESCR = 25080;
UPDATE "English" SET DESCR = '6 weeks from order' WHERE IDDESCR = 25090;
UPDATE "English" SET DESCR = '60 days from invoice' WHERE IDDESCR = 25100;
UPDATE "Italiano" SET DESCR = '30 giorni' WHERE IDDESCR = 25060;
UPDATE "Italiano" SET DESCR = '12 mesi dalla consegna' WHERE IDDESCR = 25070;
UPDATE "Italiano" SET DESCR = 'franco fabbrica' WHERE IDDESCR = 25080;
UPDATE "Italiano" SET DESCR = '6 settimane dall''ordine' WHERE IDDESCR = 25090;
UPDATE "Italiano" SET DESCR = '60 giorni data fattura' WHERE IDDESCR = 25100;
UPDATE "Finnish" SET DESCR = '30 päivää' WHERE IDDESCR = 25060;
UPDATE "Finnish" SET DESCR = '12 kuukautta toimituksesta' WHERE IDDESCR = 25070;
UPDATE "Finnish" SET DESCR = 'noudettuna tehtaalta' WHERE IDDESCR = 25080;
UPDATE "Finnish" SET DESCR = '6 viikkoa tilauksesta' WHERE IDDESCR = 25090;
UPDATE "Finnish" SET DESCR = '60 päivää laskusta' WHERE IDDESCR = 25100;
