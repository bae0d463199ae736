-- The heat wheel's price factors in the SCONTI row (sample values of our own): Ke, the factor the
-- recovery library applies to its wheel price (column 30), and the wheel factors Kc up to 2500 mm
-- (column 31) and Ks for larger, segmented wheels (column 32). The other columns stay.
UPDATE SCONTI SET F30 = 0.95, F31 = 1.10, F32 = 1.25;
