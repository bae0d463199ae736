-- The names of a unit's own figures that an import checks as the size selection and the start
-- sheet give them, for its refusals. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994313, 'Unit height (mm)'),
    (3, 994314, 'Unit width (mm)'),
    (3, 994315, 'Return part height (mm)'),
    (3, 994316, 'Return part width (mm)'),
    (3, 994317, 'Face velocity of the unit (m/s)'),
    (3, 994318, 'Supply and return parts exchanged (0 or 1)'),
    (3, 994320, 'Supply air flow (m³/h)'),
    (3, 994321, 'Return air flow (m³/h)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994313, 'Altezza dell''unità (mm)'),
    (3, 994314, 'Larghezza dell''unità (mm)'),
    (3, 994315, 'Altezza della parte di ripresa (mm)'),
    (3, 994316, 'Larghezza della parte di ripresa (mm)'),
    (3, 994317, 'Velocità frontale dell''unità (m/s)'),
    (3, 994318, 'Mandata e ripresa invertite (0 o 1)'),
    (3, 994320, 'Portata di mandata (m³/h)'),
    (3, 994321, 'Portata di ripresa (m³/h)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994313, 'Koneen korkeus (mm)'),
    (3, 994314, 'Koneen leveys (mm)'),
    (3, 994315, 'Poisto-osan korkeus (mm)'),
    (3, 994316, 'Poisto-osan leveys (mm)'),
    (3, 994317, 'Koneen otsapintanopeus (m/s)'),
    (3, 994318, 'Tulo- ja poisto-osa vaihdettu (0 tai 1)'),
    (3, 994320, 'Tuloilmavirta (m³/h)'),
    (3, 994321, 'Poistoilmavirta (m³/h)');

-- The number of fans of a fan wall and the row chosen in the fan list, the inner face of each part,
-- and a section row's mark that is neither no nor yes.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994322, 'Number of fans'),
    (3, 994323, 'Inner height of the unit (mm)'),
    (3, 994324, 'Inner width of the unit (mm)'),
    (3, 994325, 'Inner height of the return part (mm)'),
    (3, 994326, 'Inner width of the return part (mm)'),
    (3, 994327, 'The file cannot be imported: unit %1 holds %2 in %3, where only 0 (no) or 1 (yes) may stand. Nothing has been imported.'),
    (3, 994328, 'Row chosen in the fan list'),
    (3, 994329, 'Row chosen in the wheel list'),
    (3, 994330, 'Row chosen in the plate pack list');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994322, 'Numero di ventilatori'),
    (3, 994323, 'Altezza interna dell''unità (mm)'),
    (3, 994324, 'Larghezza interna dell''unità (mm)'),
    (3, 994325, 'Altezza interna della parte di ripresa (mm)'),
    (3, 994326, 'Larghezza interna della parte di ripresa (mm)'),
    (3, 994327, 'Il file non può essere importato: l''unità %1 contiene %2 in %3, dove può stare solo 0 (no) o 1 (sì). Non è stato importato nulla.'),
    (3, 994328, 'Riga scelta nell''elenco dei ventilatori'),
    (3, 994329, 'Riga scelta nell''elenco dei recuperatori rotativi'),
    (3, 994330, 'Riga scelta nell''elenco dei pacchi a piastre');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994322, 'Puhaltimien määrä'),
    (3, 994323, 'Koneen sisäkorkeus (mm)'),
    (3, 994324, 'Koneen sisäleveys (mm)'),
    (3, 994325, 'Poisto-osan sisäkorkeus (mm)'),
    (3, 994326, 'Poisto-osan sisäleveys (mm)'),
    (3, 994327, 'Tiedostoa ei voi tuoda: koneessa %1 on arvo %2 kentässä %3, jossa saa olla vain 0 (ei) tai 1 (kyllä). Mitään ei tuotu.'),
    (3, 994328, 'Puhallinluettelosta valittu rivi'),
    (3, 994329, 'Kiekkoluettelosta valittu rivi'),
    (3, 994330, 'Levypakkaluettelosta valittu rivi');
