-- Sample data of our own, not any maker's: the fan opening of each sample model. L6 is the
-- opening "count x height x width" in mm: about 60 % of the model's inner height (H1) and width
-- (B1), rounded to 50 mm, so that the air leaves the fan section at about 7 m/s when the unit's
-- face runs at 2.5 m/s; the four largest models have two openings side by side, each half as
-- wide. The rows and L2 to L5 are the mixing chambers' (0052-mixing-chamber-catalogue.sql).

UPDATE CAMERE_MISCELA SET L6 = '1 x 250 x 400' WHERE IDMacchina = 1;
UPDATE CAMERE_MISCELA SET L6 = '1 x 300 x 450' WHERE IDMacchina = 2;
UPDATE CAMERE_MISCELA SET L6 = '1 x 300 x 450' WHERE IDMacchina = 3;
UPDATE CAMERE_MISCELA SET L6 = '1 x 350 x 500' WHERE IDMacchina = 4;
UPDATE CAMERE_MISCELA SET L6 = '1 x 350 x 550' WHERE IDMacchina = 5;
UPDATE CAMERE_MISCELA SET L6 = '1 x 400 x 600' WHERE IDMacchina = 6;
UPDATE CAMERE_MISCELA SET L6 = '1 x 400 x 650' WHERE IDMacchina = 7;
UPDATE CAMERE_MISCELA SET L6 = '1 x 450 x 650' WHERE IDMacchina = 8;
UPDATE CAMERE_MISCELA SET L6 = '1 x 500 x 750' WHERE IDMacchina = 9;
UPDATE CAMERE_MISCELA SET L6 = '1 x 500 x 800' WHERE IDMacchina = 10;
UPDATE CAMERE_MISCELA SET L6 = '1 x 550 x 850' WHERE IDMacchina = 11;
UPDATE CAMERE_MISCELA SET L6 = '1 x 600 x 900' WHERE IDMacchina = 12;
UPDATE CAMERE_MISCELA SET L6 = '1 x 650 x 1000' WHERE IDMacchina = 13;
UPDATE CAMERE_MISCELA SET L6 = '1 x 700 x 1050' WHERE IDMacchina = 14;
UPDATE CAMERE_MISCELA SET L6 = '1 x 750 x 1150' WHERE IDMacchina = 15;
UPDATE CAMERE_MISCELA SET L6 = '1 x 800 x 1200' WHERE IDMacchina = 16;
UPDATE CAMERE_MISCELA SET L6 = '2 x 900 x 650' WHERE IDMacchina = 17;
UPDATE CAMERE_MISCELA SET L6 = '2 x 950 x 700' WHERE IDMacchina = 18;
UPDATE CAMERE_MISCELA SET L6 = '2 x 1000 x 750' WHERE IDMacchina = 19;
UPDATE CAMERE_MISCELA SET L6 = '2 x 1100 x 800' WHERE IDMacchina = 20;
