-- The mixing chamber page: the caption of the chamber's air flow and the vertical execution box.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15030, 'Air flow (m³/h)'),
    (2, 14875, 'Vertical execution');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15030, 'Portata aria (m³/h)'),
    (2, 14875, 'Esecuzione verticale');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15030, 'Ilmavirta (m³/h)'),
    (2, 14875, 'Pystymalli');

-- The sample values of the mixing chamber options that the page's rules name.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510049, 'Front damper standard (sample)'),
    (6, 510050, 'Front damper with side damper (sample)'),
    (6, 510052, 'Side damper standard (sample)'),
    (6, 510051, 'Side damper large (sample)'),
    (6, 510083, 'Damper blades aluminium (sample)'),
    (6, 510084, 'Damper blades galvanised (sample)'),
    (6, 510474, 'Side damper, far side (sample)'),
    (6, 510482, 'Bottom damper (sample)'),
    (6, 510477, 'Dampers on top and side (sample)'),
    (6, 510716, 'Second damper standard (sample)'),
    (6, 510480, 'Second damper on the top (sample)'),
    (6, 510717, 'Second damper as the first (sample)');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510049, 'Serranda frontale standard (esempio)'),
    (6, 510050, 'Serranda frontale con serranda laterale (esempio)'),
    (6, 510052, 'Serranda laterale standard (esempio)'),
    (6, 510051, 'Serranda laterale grande (esempio)'),
    (6, 510083, 'Alette serranda in alluminio (esempio)'),
    (6, 510084, 'Alette serranda zincate (esempio)'),
    (6, 510474, 'Serranda laterale, lato opposto (esempio)'),
    (6, 510482, 'Serranda inferiore (esempio)'),
    (6, 510477, 'Serrande superiore e laterale (esempio)'),
    (6, 510716, 'Seconda serranda standard (esempio)'),
    (6, 510480, 'Seconda serranda superiore (esempio)'),
    (6, 510717, 'Seconda serranda come la prima (esempio)');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510049, 'Etupelti vakio (esimerkki)'),
    (6, 510050, 'Etupelti ja sivupelti (esimerkki)'),
    (6, 510052, 'Sivupelti vakio (esimerkki)'),
    (6, 510051, 'Sivupelti suuri (esimerkki)'),
    (6, 510083, 'Peltisiivet alumiinia (esimerkki)'),
    (6, 510084, 'Peltisiivet sinkittyä (esimerkki)'),
    (6, 510474, 'Sivupelti, vastakkainen puoli (esimerkki)'),
    (6, 510482, 'Alapelti (esimerkki)'),
    (6, 510477, 'Pellit päällä ja sivulla (esimerkki)'),
    (6, 510716, 'Toinen pelti vakio (esimerkki)'),
    (6, 510480, 'Toinen pelti päällä (esimerkki)'),
    (6, 510717, 'Toinen pelti kuin ensimmäinen (esimerkki)');
