-- The price of a sheet-metal piece that the catalogue prices by its code (sample price of our
-- own, not any supplier's list).
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('GOLFARE', 'SMP-GOLFARE', 3.8, 'NR', 0.0, 0.0, 0.0, 'Lifting lug (sample)', NULL);
