-- Articles of the sections' accessory lines: the door handles for 50 mm and 100 mm panels, and
-- the articles that the sample accessories name. Sample prices of our own, not any maker's or
-- supplier's list.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('MAN35', 'SMP-MAN35', 6.8, 'NR', 0.0, 0.0, 0.0, 'Door handle for 50 mm panels (sample)', NULL),
    ('MAN50', 'SMP-MAN50', 8.45, 'NR', 0.0, 0.0, 0.0, 'Door handle for 100 mm panels (sample)', NULL),
    ('SERRPOST', 'SMP-SERRPOST', 142.0, 'NR', 0.0, 0.0, 0.0, 'Outdoor air damper at the back (sample)', NULL),
    ('SERRTOP', 'SMP-SERRTOP', 156.5, 'NR', 0.0, 0.0, 0.0, 'Damper on the top (sample)', NULL),
    ('SERRLAT', 'SMP-SERRLAT', 149.0, 'NR', 0.0, 0.0, 0.0, 'Damper on the side (sample)', NULL),
    ('SERRFRONT', 'SMP-SERRFRONT', 171.25, 'NR', 0.0, 0.0, 0.0, 'Damper at the front (sample)', NULL),
    ('DIAFRAMMA', 'SMP-DIAFRAMMA', 64.9, 'NR', 0.0, 0.0, 0.0, 'Fan inlet diaphragm for measuring the air flow (sample)', NULL);

-- Column 6 (VALOREA) of a sheet-metal article is its weight in kg a piece (a metre of flange).
UPDATE PREZZI SET VALOREA = 0.35 WHERE CODINTERNO = 'GOLFARE';
UPDATE PREZZI SET VALOREA = 0.9 WHERE CODINTERNO = 'FLANGIA9';
