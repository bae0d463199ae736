-- The multi-zone section's arrangement rows name their defaults in the section's own words: the
-- two kinds are shared with the fan, whose texts the default values carry. Our own sample texts.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 105771, 'Multi-zone: heating and cooling coils (sample)'),
    (6, 105772, 'Multi-zone: with heating coil (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 105771, 'Multizona: batterie di riscaldamento e raffreddamento (esempio)'),
    (6, 105772, 'Multizona: con batteria di riscaldamento (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 105771, 'Monivyöhyke: lämmitys- ja jäähdytyspatteri (esimerkki)'),
    (6, 105772, 'Monivyöhyke: lämmityspatterin kanssa (esimerkki)');
