-- The silencer's sheet-metal pieces (sample prices of our own, not any supplier's list): the
-- splitters by the square metre of face, the filler strips by the metre. VALOREA is the weight in
-- kg of one unit (100 mm of mineral wool in galvanised frames; a strip of folded sheet).
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('SETTOSIL', 'SMP-SETTOSIL', 96.5, 'M2', 8.5, 0.0, 0.0, 'Silencer splitter, per m2 (sample)', NULL),
    ('RIEMPSIL', 'SMP-RIEMPSIL', 14.2, 'M', 2.4, 0.0, 0.0, 'Silencer filler strip, per m (sample)', NULL);
