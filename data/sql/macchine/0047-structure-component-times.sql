-- Work times of the casing structure: the frame profiles, corners and joints by the module's codes
-- (40 and 50 mm series), gaskets, panels and doors, packing, the base sheets by material and the
-- components of the structure templates. Sizes: profiles and panels in mm, corners, joints,
-- gaskets, hardware and screws in pieces or metres, packing in m2, base sheets the base-sheet size
-- in mm (times per m2). Minutes per piece (per m2, per metre) of each work cycle. SAMPLE DATA of
-- our own, not any maker's figures.
INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (1331, 'P140.40', 1, 500, 1.5, 1500, 3, 3000, 5),
    (1332, 'P140.40', 2, 500, 1, 1500, 2, 3000, 3),
    (1333, 'P150.50', 1, 500, 2, 1500, 3.5, 3000, 6),
    (1334, 'P150.50', 2, 500, 1, 1500, 2, 3000, 3.5),
    (1335, 'PROFILO', 1, 500, 2, 1500, 3.5, 3000, 6),
    (1336, 'PROFILO', 2, 500, 1, 1500, 2, 3000, 3.5),
    (1337, 'A40.40', 2, 1, 1.5, 8, 1.5, 16, 1.5),
    (1338, 'A50.50', 2, 1, 2, 8, 2, 16, 2),
    (1339, 'ANGOLO', 2, 1, 2, 8, 2, 16, 2),
    (1340, 'G50.50', 2, 1, 2, 10, 2, 40, 2),
    (1341, 'GIUNTO', 2, 1, 2, 10, 2, 40, 2),
    (1342, 'GUARN', 3, 1, 0.5, 24, 0.5, 100, 0.4),
    (1343, 'GENPANN', 1, 500, 4, 1500, 6, 3000, 10),
    (1344, 'GENPANN', 2, 500, 8, 1500, 12, 3000, 20),
    (1345, 'GENPORTA', 2, 400, 15, 1000, 25, 2000, 40),
    (1346, 'IMBALLOMQ', 7, 5, 3, 20, 2.5, 60, 2),
    (1347, 'LAMZN', 1, 1000, 6, 2000, 5, 3000, 4),
    (1348, 'LAMALL', 1, 1000, 7, 2000, 6, 3000, 5),
    (1349, 'LAMINOX', 1, 1000, 9, 2000, 8, 3000, 7),
    (1350, 'LAMPREP', 1, 1000, 6.5, 2000, 5.5, 3000, 4.5),
    (1351, 'LAMIERABASE', 1, 1000, 6, 2000, 5, 3000, 4),
    (1352, 'CERNIERA', 2, 1, 3, 4, 3, 8, 3),
    (1353, 'MANIGLIA', 2, 1, 4, 4, 4, 8, 4),
    (1354, 'CHIUSURA', 2, 1, 5, 4, 5, 8, 5),
    (1355, 'BACINELLA', 1, 500, 10, 1500, 15, 3000, 24),
    (1356, 'BACINELLA', 2, 500, 6, 1500, 9, 3000, 14),
    (1357, 'VITE', 2, 1, 0.2, 100, 0.2, 1000, 0.2);
