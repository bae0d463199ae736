-- The wait dialog's line while a unit's sections load.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 25040, 'Loading the sections of offer');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 25040, 'Caricamento delle sezioni dell''offerta');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES (3, 25040, 'Ladataan tarjouksen osia');
