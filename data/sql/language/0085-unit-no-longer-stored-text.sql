-- The unit chosen in the unit list is no longer stored, neither under its key nor at its place:
-- another user deleted it. Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994312, 'The unit is no longer stored: another user may have deleted it.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994312, 'L''unità non è più memorizzata: un altro utente potrebbe averla cancellata.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994312, 'Konetta ei ole enää tallennettu: toinen käyttäjä on ehkä poistanut sen.');
