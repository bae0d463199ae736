-- Texts of the production drawing's context menu: its commands on the panel place under the
-- cursor, and the line that heads it with the place's clear opening and position (%1 x %2 the
-- width and height, %3, %4 the position on the face; an end face gives its module's size at 0,
-- 0). Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25850, 'Add vertical omega'),
    (2, 25860, 'Add horizontal omega'),
    (2, 25870, 'Add vertical cut'),
    (2, 25880, 'Add horizontal cut'),
    (2, 25890, 'Without panel'),
    (2, 25900, 'Add panel'),
    (2, 25910, 'Panel %1 x %2 mm at %3, %4'),
    (2, 25915, 'Empty place %1 x %2 mm at %3, %4'),
    (2, 996100, 'Panel machining…');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25850, 'Aggiunge Omega verticale'),
    (2, 25860, 'Aggiunge Omega orizzontale'),
    (2, 25870, 'Aggiunge taglio verticale'),
    (2, 25880, 'Aggiunge taglio orizzontale'),
    (2, 25890, 'Senza Pannello'),
    (2, 25900, 'Aggiunge Pannello'),
    (2, 25910, 'Pannello %1 x %2 mm in %3, %4'),
    (2, 25915, 'Posto vuoto %1 x %2 mm in %3, %4'),
    (2, 996100, 'Lavorazioni pannello…');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25850, 'Lisää pystysuora omegaprofiili'),
    (2, 25860, 'Lisää vaakasuora omegaprofiili'),
    (2, 25870, 'Lisää pystysuora jako'),
    (2, 25880, 'Lisää vaakasuora jako'),
    (2, 25890, 'Ilman paneelia'),
    (2, 25900, 'Lisää paneeli'),
    (2, 25910, 'Paneeli %1 x %2 mm kohdassa %3, %4'),
    (2, 25915, 'Tyhjä paikka %1 x %2 mm kohdassa %3, %4'),
    (2, 996100, 'Paneelin työstöt…');
