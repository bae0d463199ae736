-- The names of two more sample unit templates (sample data of our own): a three-damper mixing
-- box at the head of a unit and a multi-zone section at its end. Each fits the unit reference
-- column (80 characters).
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400178, 'Supply unit: three-damper mixing box, filter, heating coil, fan (sample)'),
    (2, 400179, 'Supply unit: filter, fan, multi-zone coils (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400178, 'Mandata: miscela a tre serrande, filtro, batteria calda, ventilatore (esempio)'),
    (2, 400179, 'Mandata: filtro, ventilatore, batterie multizona (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 400178, 'Tulokone: 3-peltinen sekoitusosa, suodatin, lämpöpatteri, puhallin (esimerkki)'),
    (2, 400179, 'Tulokone: suodatin, puhallin, monivyöhykepatterit (esimerkki)');
