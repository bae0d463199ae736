-- Catalogue of the steam and atomising humidifier (17): the producers' steam humidifiers, the
-- steam lances they feed, the atomising heads of the compressed-air atomiser and the pressure
-- drop of the humidifier's lances. SAMPLE DATA of our own, not any maker's published figures.

-- A producer's steam humidifier, read by position: lance count (2), lance diameter code (4) and
-- material code (6) of its lances, model number (7), steam output in kg/h (9) and the three
-- measures of its cabinet in the drawing, mm (10 to 12: width, height, depth).
CREATE TABLE PRODUTTORI (
    IDPRODUTTORE INTEGER PRIMARY KEY,
    NUMLANCE SMALLINT,
    DESCRIZIONE VARCHAR(100),
    DIAMETRO SMALLINT,
    POTENZA DOUBLE PRECISION,
    MATERIALE SMALLINT,
    MODELLO INTEGER,
    ALIMENTAZIONE VARCHAR(30),
    PORTATA DOUBLE PRECISION,
    QUOTA1 DOUBLE PRECISION,
    QUOTA2 DOUBLE PRECISION,
    QUOTA3 DOUBLE PRECISION
);

INSERT INTO PRODUTTORI (IDPRODUTTORE, NUMLANCE, DESCRIZIONE, DIAMETRO, POTENZA, MATERIALE, MODELLO, ALIMENTAZIONE, PORTATA, QUOTA1, QUOTA2, QUOTA3) VALUES
    (1, 1, 'Electrode steam humidifier 5 kg/h (sample)', 1, 3.75, 1, 5, '230V/1f/50Hz', 5.0, 365, 620, 250),
    (2, 1, 'Electrode steam humidifier 10 kg/h (sample)', 1, 7.5, 1, 10, '400V/3f/50Hz', 10.0, 365, 620, 250),
    (3, 2, 'Electrode steam humidifier 25 kg/h (sample)', 2, 18.75, 1, 25, '400V/3f/50Hz', 25.0, 465, 760, 300),
    (4, 2, 'Electrode steam humidifier 45 kg/h (sample)', 2, 33.75, 2, 45, '400V/3f/50Hz', 45.0, 465, 760, 300),
    (5, 3, 'Resistance steam humidifier 65 kg/h (sample)', 3, 48.75, 2, 65, '400V/3f/50Hz', 65.0, 690, 890, 420),
    (6, 4, 'Resistance steam humidifier 90 kg/h (sample)', 3, 67.5, 2, 90, '400V/3f/50Hz', 90.0, 690, 890, 420);

-- Steam lances: length LUNG (mm, column 2), kind TIPO (2: the lances of a producer's humidifier),
-- material MAT (1 AISI 304, 2 AISI 316) and diameter DIAM (1: 22 mm, 2: 35 mm, 3: 54 mm). The
-- widest AISI 316 lance is made from 850 mm up.
CREATE TABLE LANCE_UMIDIFICAZIONE (
    IDLANCIA INTEGER PRIMARY KEY,
    LUNG SMALLINT,
    TIPO SMALLINT,
    MAT SMALLINT,
    DIAM SMALLINT,
    CODICE VARCHAR(30),
    DESCRIZIONE VARCHAR(100)
);

INSERT INTO LANCE_UMIDIFICAZIONE (IDLANCIA, LUNG, TIPO, MAT, DIAM, CODICE, DESCRIZIONE) VALUES
    (1, 350, 2, 1, 1, 'LV1-1-350', 'Steam lance 22 mm AISI 304, 350 mm (sample)'),
    (2, 650, 2, 1, 1, 'LV1-1-650', 'Steam lance 22 mm AISI 304, 650 mm (sample)'),
    (3, 1000, 2, 1, 1, 'LV1-1-1000', 'Steam lance 22 mm AISI 304, 1000 mm (sample)'),
    (4, 1500, 2, 1, 1, 'LV1-1-1500', 'Steam lance 22 mm AISI 304, 1500 mm (sample)'),
    (5, 500, 2, 1, 2, 'LV1-2-500', 'Steam lance 35 mm AISI 304, 500 mm (sample)'),
    (6, 850, 2, 1, 2, 'LV1-2-850', 'Steam lance 35 mm AISI 304, 850 mm (sample)'),
    (7, 1200, 2, 1, 2, 'LV1-2-1200', 'Steam lance 35 mm AISI 304, 1200 mm (sample)'),
    (8, 1800, 2, 1, 2, 'LV1-2-1800', 'Steam lance 35 mm AISI 304, 1800 mm (sample)'),
    (9, 2400, 2, 1, 2, 'LV1-2-2400', 'Steam lance 35 mm AISI 304, 2400 mm (sample)'),
    (10, 500, 2, 2, 2, 'LV2-2-500', 'Steam lance 35 mm AISI 316, 500 mm (sample)'),
    (11, 850, 2, 2, 2, 'LV2-2-850', 'Steam lance 35 mm AISI 316, 850 mm (sample)'),
    (12, 1200, 2, 2, 2, 'LV2-2-1200', 'Steam lance 35 mm AISI 316, 1200 mm (sample)'),
    (13, 1800, 2, 2, 2, 'LV2-2-1800', 'Steam lance 35 mm AISI 316, 1800 mm (sample)'),
    (14, 2400, 2, 2, 2, 'LV2-2-2400', 'Steam lance 35 mm AISI 316, 2400 mm (sample)'),
    (15, 850, 2, 2, 3, 'LV2-3-850', 'Steam lance 54 mm AISI 316, 850 mm (sample)'),
    (16, 1200, 2, 2, 3, 'LV2-3-1200', 'Steam lance 54 mm AISI 316, 1200 mm (sample)'),
    (17, 1500, 2, 2, 3, 'LV2-3-1500', 'Steam lance 54 mm AISI 316, 1500 mm (sample)'),
    (18, 2100, 2, 2, 3, 'LV2-3-2100', 'Steam lance 54 mm AISI 316, 2100 mm (sample)'),
    (19, 2700, 2, 2, 3, 'LV2-3-2700', 'Steam lance 54 mm AISI 316, 2700 mm (sample)'),
    (20, 650, 1, 2, 3, 'LR2-3-650', 'Resistance generator lance 54 mm AISI 316, 650 mm (sample)'),
    (21, 1000, 1, 2, 3, 'LR2-3-1000', 'Resistance generator lance 54 mm AISI 316, 1000 mm (sample)');

-- Atomising heads of the compressed-air atomiser: the unit height they serve (mm) and one head's
-- capacity (kg/h, column 3).
CREATE TABLE "TESTE ATOMIZZATRICI" (
    IDTESTA INTEGER PRIMARY KEY,
    ALTEZZA SMALLINT,
    PORTATATESTA DOUBLE PRECISION,
    DESCRIZIONE VARCHAR(100)
);

INSERT INTO "TESTE ATOMIZZATRICI" (IDTESTA, ALTEZZA, PORTATATESTA, DESCRIZIONE) VALUES
    (1, 800, 2.5, 'Atomising head, units up to 800 mm (sample)'),
    (2, 1000, 3.0, 'Atomising head, units up to 1000 mm (sample)'),
    (3, 1200, 3.5, 'Atomising head, units up to 1200 mm (sample)'),
    (4, 1400, 4.0, 'Atomising head, units up to 1400 mm (sample)'),
    (5, 1600, 4.5, 'Atomising head, units up to 1600 mm (sample)'),
    (6, 1800, 5.0, 'Atomising head, units up to 1800 mm (sample)'),
    (7, 2100, 6.0, 'Atomising head, units up to 2100 mm (sample)');
