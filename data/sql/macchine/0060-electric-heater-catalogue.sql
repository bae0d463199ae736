-- The electric heater (section type 5): the unit models that take one. SAMPLE DATA of our own,
-- not any maker's figures.
--
-- "BATTERIE ELETTRICHE": one row per unit model (IDMacchina). The program only asks whether the
-- model has a row. POTENZAMAX (kW) is the power that heats the model's air at 2.5 m/s through
-- its inner face by 20 K (1.2 kg/m3, 1.006 kJ/(kg K)), in whole kW, and STADIMAX the stages such
-- a heater is split into. SAMPLE 20 has no row: its heaters are built to order.
CREATE TABLE "BATTERIE ELETTRICHE" (
    IDMacchina INTEGER PRIMARY KEY,
    POTENZAMAX DOUBLE PRECISION,
    STADIMAX SMALLINT
);

INSERT INTO "BATTERIE ELETTRICHE" (IDMacchina, POTENZAMAX, STADIMAX) VALUES
    (1, 18.0, 2),
    (2, 21.0, 2),
    (3, 24.0, 2),
    (4, 28.0, 2),
    (5, 33.0, 3),
    (6, 38.0, 3),
    (7, 44.0, 3),
    (8, 51.0, 3),
    (9, 60.0, 3),
    (10, 68.0, 4),
    (11, 80.0, 4),
    (12, 93.0, 4),
    (13, 108.0, 4),
    (14, 124.0, 4),
    (15, 144.0, 4),
    (16, 167.0, 4),
    (17, 195.0, 4),
    (18, 226.0, 4),
    (19, 262.0, 4);
