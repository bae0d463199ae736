-- The header of the exchanger model column in the heat wheel and plate exchanger result grids.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES (1, 14629, 'Model');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES (1, 14629, 'Modello');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES (1, 14629, 'Malli');
