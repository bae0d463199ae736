-- Names of the mixing chambers' grille and joint choices (texts 510000 + value id).
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510052, 'No grille (sample)'),
    (6, 510053, 'Outside air grille (sample)'),
    (6, 510054, 'No flexible joint (sample)'),
    (6, 510055, 'Flexible joint (sample)'),
    (6, 510088, 'Joint to the chamber (sample)'),
    (6, 510089, 'No joint to the chamber (sample)');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510052, 'Senza griglia (esempio)'),
    (6, 510053, 'Griglia aria esterna (esempio)'),
    (6, 510054, 'Senza giunto antivibrante (esempio)'),
    (6, 510055, 'Giunto antivibrante (esempio)'),
    (6, 510088, 'Giunto verso la camera (esempio)'),
    (6, 510089, 'Senza giunto verso la camera (esempio)');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510052, 'Ei säleikköä (esimerkki)'),
    (6, 510053, 'Ulkoilmasäleikkö (esimerkki)'),
    (6, 510054, 'Ei joustoliitosta (esimerkki)'),
    (6, 510055, 'Joustoliitos (esimerkki)'),
    (6, 510088, 'Liitos kammioon (esimerkki)'),
    (6, 510089, 'Ei liitosta kammioon (esimerkki)');
