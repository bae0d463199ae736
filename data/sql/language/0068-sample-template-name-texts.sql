-- The names of the sample unit templates (sample data of our own), saved in the language the
-- program runs in when it makes the templates database. Each fits the unit reference column
-- (80 characters).
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400171, 'Supply unit: filter, cooling coil, fan (sample)'),
    (2, 400172, 'Supply unit: mixing box, filters, cooling coil, heater, fan (sample)'),
    (2, 400173, 'Supply and return unit with rotary heat recovery (sample)'),
    (2, 400174, 'Supply and return unit with plate heat recovery (sample)'),
    (2, 400175, 'Supply unit: filter, heating and cooling water coils, fan (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400171, 'Mandata: filtro, batteria di raffreddamento, ventilatore (esempio)'),
    (2, 400172, 'Mandata: miscela, filtri, batteria fredda, riscaldatore, ventilatore (esempio)'),
    (2, 400173, 'Mandata e ripresa con recuperatore rotativo (esempio)'),
    (2, 400174, 'Mandata e ripresa con recuperatore a piastre (esempio)'),
    (2, 400175, 'Mandata: filtro, batterie ad acqua calda e fredda, ventilatore (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400171, 'Tulokone: suodatin, jäähdytyspatteri, puhallin (esimerkki)'),
    (2, 400172, 'Tulokone: sekoitusosa, suodattimet, jäähdytys, lämmitin, puhallin (esimerkki)'),
    (2, 400173, 'Tulo- ja poistokone, pyörivä lämmöntalteenotto (esimerkki)'),
    (2, 400174, 'Tulo- ja poistokone, levylämmönsiirrin (esimerkki)'),
    (2, 400175, 'Tulokone: suodatin, lämmitys- ja jäähdytysvesipatterit, puhallin (esimerkki)');
