-- The production data editor names the machining that a casing laid out again cannot give back:
-- machined panels that are gone, and cut-outs that no longer fit their panel. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994251, 'The casing laid out again drops this machining of its panels:'),
    (3, 994252, 'Module %1, face %2, panel at %3 mm, which is gone: %4, %5 cut-outs'),
    (3, 994253, 'Module %1, face %2, panel at %3 mm: %4 cut-outs no longer fit its opening');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994251, 'La struttura ricalcolata elimina queste lavorazioni dei suoi pannelli:'),
    (3, 994252, 'Modulo %1, faccia %2, pannello a %3 mm, che non c''è più: %4, %5 squarci'),
    (3, 994253, 'Modulo %1, faccia %2, pannello a %3 mm: %4 squarci non stanno più nella sua luce');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994251, 'Uudelleen laskettu runko poistaa nämä paneelien työstöt:'),
    (3, 994252, 'Moduuli %1, sivu %2, paneeli kohdassa %3 mm, jota ei enää ole: %4, %5 aukkoa'),
    (3, 994253, 'Moduuli %1, sivu %2, paneeli kohdassa %3 mm: %4 aukkoa ei enää mahdu sen vapaaseen aukkoon');
