-- The File menu's template commands: opening a unit template (the other three have their texts).
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 55030, 'Open template');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 55030, 'Apri modello');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 55030, 'Avaa malli');
