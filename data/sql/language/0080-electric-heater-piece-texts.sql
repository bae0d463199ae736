-- The descriptions of the electric heater's sample sheet-metal pieces (LAMIERATI.IDDESCRDB,
-- script macchine/0080), which a price detail prints in its print language. Our own sample texts
-- and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 1311030, 'Heater frame rail (sample)'),
    (6, 1311031, 'Heater frame upright (sample)'),
    (6, 1311032, 'Heater terminal box (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 1311030, 'Traversa telaio resistenze (esempio)'),
    (6, 1311031, 'Montante telaio resistenze (esempio)'),
    (6, 1311032, 'Scatola morsettiera resistenze (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 1311030, 'Sähköpatterin kehyksen rima (esimerkki)'),
    (6, 1311031, 'Sähköpatterin kehyksen pysty (esimerkki)'),
    (6, 1311032, 'Sähköpatterin kytkentärasia (esimerkki)');
