-- The printed fluid of a coil as a sentence: water, or water with its glycol and the glycol's
-- share by volume (the form's list texts "Propylene glycol, % by volume" read as a list entry, not
-- in a sentence); a glycol of a kind the program does not list; the Word paragraph's glycol share
-- by volume; the pair's dry efficiency on the data sheet, whose value carries its percent sign.
-- Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47345, 'Water + (V1) (V2) % by volume'),
    (5, 103625, 'glycol'),
    (2, 147893, 'Dry efficiency EN 308');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47345, 'Acqua + (V1) (V2) % in volume'),
    (5, 103625, 'glicole'),
    (2, 147893, 'Efficienza a secco EN 308');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47345, 'Vesi + (V1) (V2) tilavuus-%'),
    (5, 103625, 'glykoli'),
    (2, 147893, 'Kuiva hyötysuhde EN 308');

UPDATE "English" SET DESCR = 'Glycol in the water: (V1), (V2) % by volume.' WHERE IDDESCR = 103770;
UPDATE "Italiano" SET DESCR = 'Glicole nell''acqua: (V1), (V2) % in volume.' WHERE IDDESCR = 103770;
UPDATE "Finnish" SET DESCR = 'Glykoli vedessä: (V1), (V2) tilavuus-%.' WHERE IDDESCR = 103770;
