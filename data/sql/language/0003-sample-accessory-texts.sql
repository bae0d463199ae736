-- Names of the sample accessory values of the catalogue (texts 510000 + value id).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510062, 'Outdoor damper at the back (sample)'),
    (6, 510473, 'Outdoor damper on the top (sample)'),
    (6, 510661, 'No dampers (sample)'),
    (6, 510662, 'Damper on the side (sample)'),
    (6, 510605, 'Damper drawn with the recovery (sample)'),
    (6, 510606, 'Damper of its own (sample)'),
    (6, 510843, 'Filter class F7 (sample)'),
    (6, 510668, 'Filter class M5 (sample)'),
    (6, 510829, 'Complete fan section (sample)'),
    (6, 510828, 'Fan component only (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510062, 'Serranda aria esterna posteriore (esempio)'),
    (6, 510473, 'Serranda aria esterna superiore (esempio)'),
    (6, 510661, 'Senza serrande (esempio)'),
    (6, 510662, 'Serranda laterale (esempio)'),
    (6, 510605, 'Serranda disegnata con il recuperatore (esempio)'),
    (6, 510606, 'Serranda propria (esempio)'),
    (6, 510843, 'Filtro classe F7 (esempio)'),
    (6, 510668, 'Filtro classe M5 (esempio)'),
    (6, 510829, 'Sezione ventilante completa (esempio)'),
    (6, 510828, 'Solo componente ventilatore (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR, DESCR2)
    SELECT IDGRUPPO, IDDESCR, DESCR, DESCR2 FROM "English" WHERE IDDESCR BETWEEN 510000 AND 519999;
