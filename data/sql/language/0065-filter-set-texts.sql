-- Names of the filter kinds' set values (texts 510000 + value id): one set, two sets with a
-- spare, none. Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510755, 'One set of cells (sample)'),
    (6, 510689, 'Two sets of cells, one spare (sample)'),
    (6, 510754, 'No set of cells (sample)'),
    (6, 510757, 'One set of bags (sample)'),
    (6, 510698, 'Two sets of bags, one spare (sample)'),
    (6, 510756, 'No set of bags (sample)'),
    (6, 510759, 'One set of absolute filters (sample)'),
    (6, 510707, 'Two sets of absolute filters, one spare (sample)'),
    (6, 510758, 'No set of absolute filters (sample)'),
    (6, 510849, 'One set of cells and bags (sample)'),
    (6, 510850, 'Two sets of cells and bags, one spare (sample)'),
    (6, 510848, 'No set of cells and bags (sample)'),
    (6, 510856, 'One set of cartridges (sample)'),
    (6, 510857, 'Two sets of cartridges, one spare (sample)'),
    (6, 510855, 'No set of cartridges (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510755, 'Una serie di celle (esempio)'),
    (6, 510689, 'Due serie di celle, una di ricambio (esempio)'),
    (6, 510754, 'Nessuna serie di celle (esempio)'),
    (6, 510757, 'Una serie di tasche (esempio)'),
    (6, 510698, 'Due serie di tasche, una di ricambio (esempio)'),
    (6, 510756, 'Nessuna serie di tasche (esempio)'),
    (6, 510759, 'Una serie di filtri assoluti (esempio)'),
    (6, 510707, 'Due serie di filtri assoluti, una di ricambio (esempio)'),
    (6, 510758, 'Nessuna serie di filtri assoluti (esempio)'),
    (6, 510849, 'Una serie di celle e tasche (esempio)'),
    (6, 510850, 'Due serie di celle e tasche, una di ricambio (esempio)'),
    (6, 510848, 'Nessuna serie di celle e tasche (esempio)'),
    (6, 510856, 'Una serie di cartucce (esempio)'),
    (6, 510857, 'Due serie di cartucce, una di ricambio (esempio)'),
    (6, 510855, 'Nessuna serie di cartucce (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510755, 'Yksi kennosarja (esimerkki)'),
    (6, 510689, 'Kaksi kennosarjaa, yksi varalle (esimerkki)'),
    (6, 510754, 'Ei kennosarjaa (esimerkki)'),
    (6, 510757, 'Yksi pussisarja (esimerkki)'),
    (6, 510698, 'Kaksi pussisarjaa, yksi varalle (esimerkki)'),
    (6, 510756, 'Ei pussisarjaa (esimerkki)'),
    (6, 510759, 'Yksi HEPA-suodatinsarja (esimerkki)'),
    (6, 510707, 'Kaksi HEPA-suodatinsarjaa, yksi varalle (esimerkki)'),
    (6, 510758, 'Ei HEPA-suodatinsarjaa (esimerkki)'),
    (6, 510849, 'Yksi kenno- ja pussisarja (esimerkki)'),
    (6, 510850, 'Kaksi kenno- ja pussisarjaa, yksi varalle (esimerkki)'),
    (6, 510848, 'Ei kenno- ja pussisarjaa (esimerkki)'),
    (6, 510856, 'Yksi patruunasarja (esimerkki)'),
    (6, 510857, 'Kaksi patruunasarjaa, yksi varalle (esimerkki)'),
    (6, 510855, 'Ei patruunasarjaa (esimerkki)');
