-- Names of the mixing chambers' grille and joint choices (texts 510000 + value id).
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510056, 'No grille (sample)'),
    (6, 510053, 'Outside air grille (sample)'),
    (6, 510057, 'No flexible joint (sample)'),
    (6, 510055, 'Flexible joint (sample)'),
    (6, 510090, 'Joint to the chamber (sample)'),
    (6, 510089, 'No joint to the chamber (sample)');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510056, 'Senza griglia (esempio)'),
    (6, 510053, 'Griglia aria esterna (esempio)'),
    (6, 510057, 'Senza giunto antivibrante (esempio)'),
    (6, 510055, 'Giunto antivibrante (esempio)'),
    (6, 510090, 'Giunto verso la camera (esempio)'),
    (6, 510089, 'Senza giunto verso la camera (esempio)');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510056, 'Ei säleikköä (esimerkki)'),
    (6, 510053, 'Ulkoilmasäleikkö (esimerkki)'),
    (6, 510057, 'Ei joustoliitosta (esimerkki)'),
    (6, 510055, 'Joustoliitos (esimerkki)'),
    (6, 510090, 'Liitos kammioon (esimerkki)'),
    (6, 510089, 'Ei liitosta kammioon (esimerkki)');
