-- Flanges of the coil connections, by connection size (sample prices of our own, not any
-- supplier's list). A coil takes one when it carries glycol or has a connection of 2" or more;
-- FLANGIA9, the 4" flange, is in the first sample prices.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('FLANGIA1', 'SMP-FLANGIA1', 6.4, 'NR', 0.0, 0.0, 0.0, 'Coil flange 1/2" (sample)', NULL),
    ('FLANGIA2', 'SMP-FLANGIA2', 7.3, 'NR', 0.0, 0.0, 0.0, 'Coil flange 3/4" (sample)', NULL),
    ('FLANGIA3', 'SMP-FLANGIA3', 8.6, 'NR', 0.0, 0.0, 0.0, 'Coil flange 1" (sample)', NULL),
    ('FLANGIA4', 'SMP-FLANGIA4', 10.2, 'NR', 0.0, 0.0, 0.0, 'Coil flange 1 1/4" (sample)', NULL),
    ('FLANGIA5', 'SMP-FLANGIA5', 11.9, 'NR', 0.0, 0.0, 0.0, 'Coil flange 1 1/2" (sample)', NULL),
    ('FLANGIA6', 'SMP-FLANGIA6', 13.75, 'NR', 0.0, 0.0, 0.0, 'Coil flange 2" (sample)', NULL),
    ('FLANGIA7', 'SMP-FLANGIA7', 15.6, 'NR', 0.0, 0.0, 0.0, 'Coil flange 2 1/2" (sample)', NULL),
    ('FLANGIA8', 'SMP-FLANGIA8', 16.9, 'NR', 0.0, 0.0, 0.0, 'Coil flange 3" (sample)', NULL);
