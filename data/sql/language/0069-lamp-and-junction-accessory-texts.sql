-- The options of the UV lamp section and of the junction (sample data of our own), each within
-- the 40 characters a price detail row shows.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 519019, 'One UV-C lamp (sample)'),
    (6, 519020, 'Two UV-C lamps (sample)'),
    (6, 519021, 'No door safety switch (sample)'),
    (6, 519022, 'Door safety switch, lamp off (sample)'),
    (6, 519023, 'Modules joined at the works (sample)'),
    (6, 519024, 'Joining kit for site assembly (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 519019, 'Una lampada UV-C (esempio)'),
    (6, 519020, 'Due lampade UV-C (esempio)'),
    (6, 519021, 'Senza microinterruttore porta (esempio)'),
    (6, 519022, 'Microinterruttore porta (esempio)'),
    (6, 519023, 'Moduli uniti in fabbrica (esempio)'),
    (6, 519024, 'Kit di giunzione in cantiere (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 519019, 'Yksi UV-C-lamppu (esimerkki)'),
    (6, 519020, 'Kaksi UV-C-lamppua (esimerkki)'),
    (6, 519021, 'Ei oven turvakytkintä (esimerkki)'),
    (6, 519022, 'Oven turvakytkin (esimerkki)'),
    (6, 519023, 'Moduulit liitetty tehtaalla (esimerkki)'),
    (6, 519024, 'Liitossarja työmaalle (esimerkki)');
