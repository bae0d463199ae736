-- The message of a unit opened while a component stored in one of its sections is no longer in
-- the catalogue: %1 the section's name, %2 its place in the unit, %3 the stored component.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908100, '%1 (section %2): %3 is no longer in the catalogue. The section is incomplete until a new choice is made.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908100, '%1 (sezione %2): %3 non è più a catalogo. La sezione resta incompleta finché non si fa una nuova scelta.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908100, '%1 (osa %2): %3 ei ole enää luettelossa. Osa on keskeneräinen, kunnes tehdään uusi valinta.');
