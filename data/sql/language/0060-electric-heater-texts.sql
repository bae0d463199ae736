-- Texts of the electric heater: its form (the power caption), its description line, its price
-- detail row, its heating elements and the labels of its data sheet (993700 to 993704). Sample
-- texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 14560, 'Power'),
    (2, 100590, 'Finned stainless steel elements'),
    (2, 102350, 'Electric heater'),
    (2, 102360, 'stages'),
    (2, 166770, 'Electric heater'),
    (2, 993700, 'Electric heater'),
    (2, 993701, 'Electric power (kW)'),
    (2, 993702, 'Power stages'),
    (2, 993703, 'Heating elements'),
    (2, 993704, 'Electrical supply');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 14560, 'Potenza'),
    (2, 100590, 'Resistenze alettate in acciaio inox'),
    (2, 102350, 'Batteria elettrica'),
    (2, 102360, 'gradini'),
    (2, 166770, 'Batteria elettrica'),
    (2, 993700, 'Batteria elettrica'),
    (2, 993701, 'Potenza elettrica (kW)'),
    (2, 993702, 'Gradini di potenza'),
    (2, 993703, 'Resistenze'),
    (2, 993704, 'Alimentazione elettrica');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 14560, 'Teho'),
    (2, 100590, 'Ripalliset ruostumattomat teräsvastukset'),
    (2, 102350, 'Sähkölämmitin'),
    (2, 102360, 'porrasta'),
    (2, 166770, 'Sähkölämmitin'),
    (2, 993700, 'Sähkölämmitin'),
    (2, 993701, 'Sähköteho (kW)'),
    (2, 993702, 'Tehoportaat'),
    (2, 993703, 'Lämmitysvastukset'),
    (2, 993704, 'Sähkönsyöttö');
