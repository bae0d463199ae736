-- The multi-zone section's prices (sample values of our own, not any supplier's list). Its two
-- coil lines take the coils' rating prices times the SCONTI columns 26 to 29. Column 26 is also
-- every coil's own price factor and stays; 27 to 29 are the multi-zone's: the zone plenum, the
-- zone dampers' linkage and a works margin. The drain tray under the cooling coil's droplet
-- separator is priced by the piece; VALOREA is its weight in kg.
UPDATE SCONTI SET F27 = 1.08, F28 = 1.05, F29 = 0.97;
INSERT INTO PREZZI (CODINTERNO, CODARTICOLO, PREZZO, UNITA, VALOREA, VALOREB, VALOREC, DESCRIZIONE, IDDESCRDB) VALUES
    ('MZVASCA', 'SMP-MZVASCA', 48.0, 'PZ', 6.5, 0.0, 0.0, 'Multi-zone separator drain tray (sample)', NULL);
