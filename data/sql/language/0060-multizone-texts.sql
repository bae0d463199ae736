-- Texts of the multi-zone section: its description line, the labels of its coil tabs and the
-- names of its two sample arrangement values (accessory texts are 510000 + value id).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 13020, 'Heating coil'),
    (1, 13030, 'Cooling coil'),
    (2, 105770, 'Multi-zone section with heating and cooling coils; each zone outlet mixes warm and cold air through its own damper'),
    (6, 510125, 'Multi-zone: cooling coil only (sample)'),
    (6, 510266, 'Multi-zone: no heating coil (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 13020, 'Batteria di riscaldamento'),
    (1, 13030, 'Batteria di raffreddamento'),
    (2, 105770, 'Sezione multizona con batterie di riscaldamento e di raffreddamento; ogni uscita di zona miscela aria calda e fredda con una propria serranda'),
    (6, 510125, 'Multizona: solo batteria di raffreddamento (esempio)'),
    (6, 510266, 'Multizona: senza batteria di riscaldamento (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 13020, 'Lämmityspatteri'),
    (1, 13030, 'Jäähdytyspatteri'),
    (2, 105770, 'Monivyöhykeosa lämmitys- ja jäähdytyspatterilla; kukin vyöhykelähtö sekoittaa lämmintä ja kylmää ilmaa omalla pellillään'),
    (6, 510125, 'Monivyöhyke: vain jäähdytyspatteri (esimerkki)'),
    (6, 510266, 'Monivyöhyke: ei lämmityspatteria (esimerkki)');
