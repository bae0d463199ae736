-- The steam and atomising humidifier's variants and the UV lamp (VALOREA: kg of one piece).
-- Sample prices of our own, not any maker's or supplier's list.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('UMVAPEL', 'SMP-UMVAPEL', 1450.00, 'NR', 0.0, 0.0, 0.0, 'Electrode steam humidifier with lances (sample)', NULL),
    ('UMVAPRES', 'SMP-UMVAPRES', 2100.00, 'NR', 0.0, 0.0, 0.0, 'Resistance steam humidifier with lances (sample)', NULL),
    ('UMVAPLANCE', 'SMP-UMVAPLANCE', 420.00, 'NR', 0.0, 0.0, 0.0, 'Steam lances for a steam supply (sample)', NULL),
    ('UMATARIA', 'SMP-UMATARIA', 1850.00, 'NR', 0.0, 0.0, 0.0, 'Compressed-air atomiser (sample)', NULL),
    ('UMATACQUA', 'SMP-UMATACQUA', 2600.00, 'NR', 0.0, 0.0, 0.0, 'High-pressure water atomiser (sample)', NULL),
    ('LAMPUV', 'SMP-LAMPUV', 310.00, 'NR', 2.5, 0.0, 0.0, 'UV-C lamp with its ballast (sample)', NULL);
