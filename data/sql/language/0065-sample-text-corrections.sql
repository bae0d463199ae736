-- Sample texts that said something else than their values: the plenum's 250 mm length (kind 227,
-- which opens the outlet rows), and the heat wheel's values whose apostrophes were lost.
UPDATE "English" SET DESCR = 'Length 250 mm, with an outlet opening (sample)' WHERE IDDESCR = 510604;
UPDATE "Italiano" SET DESCR = 'Lunghezza 250 mm, con apertura di uscita (esempio)' WHERE IDDESCR = 510604;
UPDATE "Finnish" SET DESCR = 'Pituus 250 mm, poistoaukon kanssa (esimerkki)' WHERE IDDESCR = 510604;

UPDATE "English" SET DESCR = 'Wheel in the unit''s casing (sample)' WHERE IDDESCR = 510719;
UPDATE "Italiano" SET DESCR = 'Rotore resistente all''acqua di mare (esempio)' WHERE IDDESCR = 510735;
