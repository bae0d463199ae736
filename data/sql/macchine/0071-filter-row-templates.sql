-- The faces of SAMPLE 05 to 07 (800 to 900 mm high) hold one row of 592 mm cells but not one more
-- row of 287 mm cells above it with the 50 mm kept clear: with a row template the extra row took
-- the place of the main row, and one 592 x 287 cell filled a face of about 0.9 m². These models'
-- filters have no extra row or corner cells. Sample data of our own.
UPDATE SEZIONI_FILTRANTI SET TEMPLATE10 = 0, TEMPLATE11 = 0, TEMPLATE12 = 0, TEMPLATE13 = 0, TEMPLATE14 = 0, TEMPLATE15 = 0
    WHERE IDMacchina BETWEEN 5 AND 7;
