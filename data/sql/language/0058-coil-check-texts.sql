-- The coil check page and the coil tab view: the tab labels, the page's captions and the first
-- entry of its mode list (the other two are the water coil form's duty entries).
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 10235, 'Post-heating coil'),
    (1, 10237, 'Post-heating check'),
    (1, 10238, 'Check'),
    (2, 16000, 'Coil'),
    (2, 16010, 'Inlet air (°C, %)'),
    (2, 16030, 'Fluid inlet temp.'),
    (2, 16040, 'Capacity'),
    (2, 16050, 'Fluid'),
    (2, 16060, 'Print check'),
    (2, 47230, 'Capacity (kcal/h)');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 10235, 'Batteria di post-riscaldamento'),
    (1, 10237, 'Verifica post-riscaldamento'),
    (1, 10238, 'Verifica'),
    (2, 16000, 'Batteria'),
    (2, 16010, 'Aria in ingresso (°C, %)'),
    (2, 16030, 'Temp. ingresso fluido'),
    (2, 16040, 'Potenza'),
    (2, 16050, 'Fluido'),
    (2, 16060, 'Stampa verifica'),
    (2, 47230, 'Potenza (kcal/h)');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 10235, 'Jälkilämmityspatteri'),
    (1, 10237, 'Jälkilämmityksen tarkistus'),
    (1, 10238, 'Tarkistus'),
    (2, 16000, 'Patteri'),
    (2, 16010, 'Tuloilma (°C, %)'),
    (2, 16030, 'Nesteen tulolämpötila'),
    (2, 16040, 'Teho'),
    (2, 16050, 'Neste'),
    (2, 16060, 'Tulosta tarkistus'),
    (2, 47230, 'Teho (kcal/h)');
