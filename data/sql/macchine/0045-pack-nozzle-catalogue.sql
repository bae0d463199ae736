-- The spray-nozzle racks, and the pressure drops of the evaporative pack and spray-nozzle
-- humidifiers. SAMPLE DATA of our own, not any maker's figures.
--
-- "RAMPE UGELLI": one row per rack set, by rack type (TIPO 1 for the low- and medium-pressure
-- nozzles, 2 for the high-pressure ones) and the largest sprayed air mass it serves (PORTATAMAX,
-- kg/h). The program reads the rack number (column 3), the number of racks (column 4) and the
-- collector number (column 5) by position; column 7 is the nozzles one rack holds.
CREATE TABLE "RAMPE UGELLI" (
    IDRAMPA INTEGER PRIMARY KEY,
    TIPO INTEGER,
    NUMRAMPA INTEGER,
    QUANTITA SMALLINT,
    NUMCOLLETTORE INTEGER,
    PORTATAMAX DOUBLE PRECISION,
    UGELLIRAMPA INTEGER
);

INSERT INTO "RAMPE UGELLI" (IDRAMPA, TIPO, NUMRAMPA, QUANTITA, NUMCOLLETTORE, PORTATAMAX, UGELLIRAMPA) VALUES
    (1, 1, 1, 1, 1, 4000.0, 11),
    (2, 1, 2, 2, 2, 8000.0, 11),
    (3, 1, 3, 3, 3, 15000.0, 13),
    (4, 1, 4, 4, 4, 25000.0, 16),
    (5, 1, 5, 5, 5, 40000.0, 20),
    (6, 1, 6, 6, 6, 60000.0, 24),
    (7, 1, 7, 8, 7, 90000.0, 27),
    (8, 1, 8, 10, 8, 125000.0, 30),
    (9, 1, 9, 12, 9, 160000.0, 32),
    (10, 2, 11, 1, 1, 4000.0, 11),
    (11, 2, 12, 2, 2, 8000.0, 11),
    (12, 2, 13, 3, 3, 15000.0, 13),
    (13, 2, 14, 4, 4, 25000.0, 16),
    (14, 2, 15, 5, 5, 40000.0, 20),
    (15, 2, 16, 6, 6, 60000.0, 24),
    (16, 2, 17, 8, 7, 90000.0, 27),
    (17, 2, 18, 10, 8, 125000.0, 30),
    (18, 2, 19, 12, 9, 160000.0, 32);

-- Pressure drops in Pa at the face velocities of the table (a law of v^1.8): the droplet
-- separators after the pack and the nozzles (1001 to 1005 the plate separators of size 1 to 5,
-- 1001 also the steam humidifier's lances; 1006 the blade separators), the spray chamber (1011),
-- the packs by thickness value (1000 + value: 308, 680, 309) and the nozzle racks by nozzle type
-- (1000 + value: 545, 614, 546).
INSERT INTO "PERDITE DI CARICO" (IDSEZIONE, P1, P2, P3, P4, P5, P6) VALUES
    (1001, 8.0, 12.2, 17.2, 23.0, 29.5, 36.6),
    (1002, 11.2, 17.1, 24.1, 32.2, 41.2, 51.3),
    (1003, 14.4, 22.0, 31.0, 41.3, 53.0, 66.0),
    (1004, 17.9, 27.5, 38.7, 51.7, 66.3, 82.5),
    (1005, 21.9, 33.6, 47.3, 63.2, 81.0, 100.8),
    (1006, 12.0, 18.3, 25.8, 34.5, 44.2, 55.0),
    (1011, 6.0, 9.2, 12.9, 17.2, 22.1, 27.5),
    (1308, 17.9, 27.5, 38.7, 51.7, 66.3, 82.5),
    (1680, 23.9, 36.6, 51.6, 68.9, 88.4, 109.9),
    (1309, 33.9, 51.9, 73.2, 97.6, 125.2, 155.8),
    (1545, 3.2, 4.9, 6.9, 9.2, 11.8, 14.7),
    (1614, 4.0, 6.1, 8.6, 11.5, 14.7, 18.3),
    (1546, 5.6, 8.5, 12.0, 16.1, 20.6, 25.7);

-- A pack's thickness and a nozzle type name their drop row in VAL1.
UPDATE ACCESSORI SET VAL1 = 1308 WHERE IDVALACCESSORIO = 308;
UPDATE ACCESSORI SET VAL1 = 1680 WHERE IDVALACCESSORIO = 680;
UPDATE ACCESSORI SET VAL1 = 1309 WHERE IDVALACCESSORIO = 309;
UPDATE ACCESSORI SET VAL1 = 1545 WHERE IDVALACCESSORIO = 545;
UPDATE ACCESSORI SET VAL1 = 1614 WHERE IDVALACCESSORIO = 614;
UPDATE ACCESSORI SET VAL1 = 1546 WHERE IDVALACCESSORIO = 546;
