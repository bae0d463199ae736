-- Counts with their nouns, one and many apart: the electric heater's stage (102360 stays the
-- plural), and the filter bank's rows and columns, which its line 167070 now takes with their
-- counts at "(V1)" and "(V2)". Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994500, 'stage'),
    (2, 994501, 'row'),
    (2, 994502, 'rows'),
    (2, 994503, 'column'),
    (2, 994504, 'columns');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994500, 'gradino'),
    (2, 994501, 'fila'),
    (2, 994502, 'file'),
    (2, 994503, 'colonna'),
    (2, 994504, 'colonne');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994500, 'porras'),
    (2, 994501, 'rivi'),
    (2, 994502, 'riviä'),
    (2, 994503, 'sarake'),
    (2, 994504, 'saraketta');

UPDATE "English" SET DESCR = 'Filter bank of (V1) and (V2)' WHERE IDDESCR = 167070;
UPDATE "Italiano" SET DESCR = 'Banco filtrante di (V1) e (V2)' WHERE IDDESCR = 167070;
UPDATE "Finnish" SET DESCR = 'Suodatinpankki, (V1) ja (V2)' WHERE IDDESCR = 167070;
