-- The caption of the main window's properties pane, which stayed English in every language.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 909100, 'Properties');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 909100, 'Proprietà');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 909100, 'Ominaisuudet');
