-- A panel filter of cells other than the G4 catalogue cells is described by its class on the
-- covers' description lines ("Flat cell filter G2"). Sample texts of our own.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 102021, 'Flat cell filter');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 102021, 'Filtro piano a celle');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES (2, 102021, 'Tasokasettisuodatin');
