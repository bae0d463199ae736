-- Texts of the plenum and the empty section: their data-sheet lines and description, and the
-- lengths of their length option (sample values). Our own texts and translations. The light
-- texts 102440 and 102450 are the inspection section's, shared by both data sheets.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102320, 'Section without components: the air spreads over the whole face'),
    (2, 90900, 'Length (V1) mm'),
    (2, 100950, 'Empty section for access and air distribution'),
    (2, 12030, 'Side porthole'),
    (6, 510603, 'Length 395 mm (sample)'),
    (6, 510670, 'Length 1005 mm (sample)'),
    (6, 510671, 'Length 1310 mm (sample)');
UPDATE "English" SET DESCR = 'Length 700 mm, after a heat recovery (sample)' WHERE IDDESCR = 510605;
UPDATE "English" SET DESCR = 'No length (sample)' WHERE IDDESCR = 510607;

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102320, 'Sezione senza componenti: l''aria si distribuisce su tutta la sezione'),
    (2, 90900, 'Lunghezza (V1) mm'),
    (2, 100950, 'Sezione vuota per accesso e distribuzione dell''aria'),
    (2, 12030, 'Oblò laterale'),
    (6, 510603, 'Lunghezza 395 mm (esempio)'),
    (6, 510670, 'Lunghezza 1005 mm (esempio)'),
    (6, 510671, 'Lunghezza 1310 mm (esempio)');
UPDATE "Italiano" SET DESCR = 'Lunghezza 700 mm, dopo un recuperatore (esempio)' WHERE IDDESCR = 510605;
UPDATE "Italiano" SET DESCR = 'Nessuna lunghezza (esempio)' WHERE IDDESCR = 510607;

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102320, 'Osa ilman komponentteja: ilma jakautuu koko poikkipinnalle'),
    (2, 90900, 'Pituus (V1) mm'),
    (2, 100950, 'Tyhjä osa huoltoa ja ilmanjakoa varten'),
    (2, 12030, 'Sivutarkastusikkuna'),
    (6, 510603, 'Pituus 395 mm (esimerkki)'),
    (6, 510670, 'Pituus 1005 mm (esimerkki)'),
    (6, 510671, 'Pituus 1310 mm (esimerkki)');
UPDATE "Finnish" SET DESCR = 'Pituus 700 mm, lämmöntalteenoton jälkeen (esimerkki)' WHERE IDDESCR = 510605;
UPDATE "Finnish" SET DESCR = 'Ei pituutta (esimerkki)' WHERE IDDESCR = 510607;
