-- The UV lamp section's door safety switch and the junction's joining kit (VALOREA: kg of one
-- piece). Sample prices of our own, not any maker's or supplier's list.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('INTSICUV', 'SMP-INTSICUV', 85.00, 'NR', 0.3, 0.0, 0.0, 'Door safety switch of a UV-C lamp section (sample)', NULL),
    ('KITGIUNZ', 'SMP-KITGIUNZ', 65.00, 'NR', 1.2, 0.0, 0.0, 'Joining kit for two modules joined on site (sample)', NULL);
