-- The structure component templates: one "COMPONENTI STRUTTURA" row per slot of a casing module's
-- structure bill, IDTIPOOMEGA -1 and the slot in TIPOCOMP (see data/README.md). PESO is the weight
-- of one unit of the component (frame profile and omega per metre, panels and packing per m2,
-- gaskets per metre, the base sheet per m2), PREZZOKG the price of one UNITA; the base sheet's
-- LUNGMAX is the base-sheet size of its work time. SAMPLE DATA of our own, not any maker's list.
INSERT INTO "COMPONENTI STRUTTURA" (IDTIPOOMEGA, Codice, TIPOCOMP, CODCOMPONENTE, DESCRIZIONE, SPESSORE, VALORE8, PESO, VALORE10, RIFERIMENTO, LUNGMAX, LUNG2, UNITA, PREZZOKG) VALUES
    (-1, 'PROFTELAIO', 0, 'PROFILO', 'Frame profile (sample)', 1.5, 0.0, 1.6, 0.0, 'STR-00', 6000, 0, 'KG', 3.4),
    (-1, 'PROFOMEGA', 1, 'OMEGA', 'Omega profile (sample)', 1.5, 0.0, 1.1, 0.0, 'STR-01', 6000, 0, 'KG', 3.6),
    (-1, 'ANGOLARE', 2, 'ANGOLO', 'Frame corner (sample)', 2.0, 0.0, 0.35, 0.0, 'STR-02', 0, 0, 'NR', 2.4),
    (-1, 'GIUNTOOMEGA', 3, 'GIUNTO', 'Omega joint (sample)', 1.5, 0.0, 0.2, 0.0, 'STR-03', 0, 0, 'NR', 1.2),
    (-1, 'PANNELLO', 4, 'PANNELLO', 'Sandwich panel (sample)', 0.6, 0.0, 18.0, 0.0, 'STR-04', 0, 0, 'MQ', 38.0),
    (-1, 'CERNIERA', 5, 'CERNIERA', 'Door hinge (sample)', 0.0, 0.0, 0.3, 0.0, 'STR-05', 0, 0, 'NR', 4.5),
    (-1, 'MANIGLIA', 6, 'MANIGLIA', 'Door handle (sample)', 0.0, 0.0, 0.25, 0.0, 'STR-06', 0, 0, 'NR', 6.0),
    (-1, 'CHIUSURA', 7, 'CHIUSURA', 'Door lock (sample)', 0.0, 0.0, 0.2, 0.0, 'STR-07', 0, 0, 'NR', 5.2),
    (-1, 'GUARNIZIONE', 8, 'GUARN', 'Frame gasket (sample)', 0.0, 0.0, 0.05, 0.0, 'STR-08', 0, 0, 'MT', 0.9),
    (-1, 'LAMBASE', 9, 'LAMIERABASE', 'Base sheet (sample)', 1.5, 0.0, 11.7, 0.0, 'STR-09', 3000, 1500, 'KG', 2.1),
    (-1, 'BACINELLA', 10, 'BACINELLA', 'Drain pan (sample)', 1.0, 0.0, 7.8, 0.0, 'STR-10', 3000, 1500, 'KG', 2.1),
    (-1, 'IMBALLO', 11, 'IMBALLOMQ', 'Packing (sample)', 0.0, 0.0, 0.8, 0.0, 'STR-11', 0, 0, 'MQ', 4.2),
    (-1, 'VITEPANNELLI', 12, 'VITE', 'Panel screw (sample)', 0.0, 0.0, 0.01, 0.0, 'STR-12', 0, 0, 'NR', 0.12),
    (-1, 'GUARNOMEGA', 13, 'GUARN', 'Omega gasket (sample)', 0.0, 0.0, 0.05, 0.0, 'STR-13', 0, 0, 'MT', 0.9);

-- The panel screws of a module's structure bill, by internal code; the description is text 155120.
-- Sample price of our own.
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('VITEPANNELLI', 'SMP-VITEPANNELLI', 0.12, 'NR', 0.0, 0.0, 0.0, 'Panel screw (sample)', 155120);
