-- The evaporative pack humidifier's recirculation pump (VALOREA: kg of one piece). Sample price
-- of our own, not any maker's or supplier's list.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('POMPAUMPACCO', 'SMP-POMPAUMPACCO', 240.00, 'NR', 6.0, 0.0, 0.0, 'Recirculation pump of the pack humidifier (sample)', NULL);
