-- The mixing chambers' damper pieces (sample prices of our own, not any supplier's list). VALOREA
-- is the weight in kg of one unit: a metre of galvanised damper frame, a square metre of aluminium
-- blades, one roof damper support.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('TELSERR', 'SMP-TELSERR', 21.4, 'M', 1.6, 0.0, 0.0, 'Damper frame, per m (sample)', NULL),
    ('PALSERR', 'SMP-PALSERR', 118.0, 'M2', 6.2, 0.0, 0.0, 'Damper blades, per m2 (sample)', NULL),
    ('SUPSERR', 'SMP-SUPSERR', 16.5, 'NR', 1.1, 0.0, 0.0, 'Roof damper support (sample)', NULL);
