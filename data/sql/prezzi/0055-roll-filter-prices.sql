-- The roll filters, one article per unit size from size 6 up (the smaller units take none): the
-- roll with its drive, priced per filter set. Sample prices of our own.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('ROT6', 'SMP-ROLL-06', 650.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 6 (sample)', NULL),
    ('ROT7', 'SMP-ROLL-07', 695.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 7 (sample)', NULL),
    ('ROT8', 'SMP-ROLL-08', 740.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 8 (sample)', NULL),
    ('ROT9', 'SMP-ROLL-09', 785.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 9 (sample)', NULL),
    ('ROT10', 'SMP-ROLL-10', 830.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 10 (sample)', NULL),
    ('ROT11', 'SMP-ROLL-11', 875.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 11 (sample)', NULL),
    ('ROT12', 'SMP-ROLL-12', 920.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 12 (sample)', NULL),
    ('ROT13', 'SMP-ROLL-13', 965.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 13 (sample)', NULL),
    ('ROT14', 'SMP-ROLL-14', 1010.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 14 (sample)', NULL),
    ('ROT15', 'SMP-ROLL-15', 1055.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 15 (sample)', NULL),
    ('ROT16', 'SMP-ROLL-16', 1100.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 16 (sample)', NULL),
    ('ROT17', 'SMP-ROLL-17', 1145.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 17 (sample)', NULL),
    ('ROT18', 'SMP-ROLL-18', 1190.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 18 (sample)', NULL),
    ('ROT19', 'SMP-ROLL-19', 1235.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 19 (sample)', NULL),
    ('ROT20', 'SMP-ROLL-20', 1280.00, 'NR', 0.0, 0.0, 0.0, 'Roll filter for unit size 20 (sample)', NULL);
