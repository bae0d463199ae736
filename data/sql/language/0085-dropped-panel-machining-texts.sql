-- The production data editor names the machined panels that a casing laid out again no longer
-- has, whose door and cut-outs are dropped. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994251, 'The casing laid out again has no panel where these machined panels were; their machining is dropped:'),
    (3, 994252, 'Module %1, face %2, panel at %3 mm: %4, %5 cut-outs');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994251, 'La struttura ricalcolata non ha più un pannello dove erano questi pannelli lavorati; le loro lavorazioni sono eliminate:'),
    (3, 994252, 'Modulo %1, faccia %2, pannello a %3 mm: %4, %5 squarci');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994251, 'Uudelleen lasketussa rungossa ei ole enää paneelia näiden työstettyjen paneelien kohdalla; niiden työstöt poistetaan:'),
    (3, 994252, 'Moduuli %1, sivu %2, paneeli kohdassa %3 mm: %4, %5 aukkoa');
