-- Articles of the fan's accessory values. Sample prices of our own, not any maker's or supplier's
-- list.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('GIUNTOVENT', 'SMP-GIUNTOVENT', 88.6, 'NR', 0.0, 0.0, 0.0, 'Flexible joint at the fan outlet (sample)', NULL),
    ('SERRVENT', 'SMP-SERRVENT', 163.4, 'NR', 0.0, 0.0, 0.0, 'Damper at the fan outlet (sample)', NULL),
    ('RETEVENT', 'SMP-RETEVENT', 41.2, 'NR', 0.0, 0.0, 0.0, 'Guard at the fan inlet (sample)', NULL),
    ('VENTOPZ283', 'SMP-VENTOPZ283', 57.0, 'NR', 0.0, 0.0, 0.0, 'Fan option 283 (sample)', NULL),
    ('VENTOPZ284', 'SMP-VENTOPZ284', 73.5, 'NR', 0.0, 0.0, 0.0, 'Fan option 284 (sample)', NULL),
    ('VENTOPZ286', 'SMP-VENTOPZ286', 36.8, 'NR', 0.0, 0.0, 0.0, 'Fan option 286 (sample)', NULL),
    ('VENTOPZ300', 'SMP-VENTOPZ300', 112.0, 'NR', 0.0, 0.0, 0.0, 'Fan option 300 (sample)', NULL);
