-- The names of a unit's own figures that an import checks as the size selection and the start
-- sheet give them, for its refusals. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994313, 'Unit height (mm)'),
    (3, 994314, 'Unit width (mm)'),
    (3, 994315, 'Return part height (mm)'),
    (3, 994316, 'Return part width (mm)'),
    (3, 994317, 'Face velocity of the unit (m/s)'),
    (3, 994318, 'Supply and return parts exchanged (0 or 1)'),
    (3, 994319, 'Price multiplier'),
    (3, 994320, 'Supply air flow (m³/h)'),
    (3, 994321, 'Return air flow (m³/h)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994313, 'Altezza dell''unità (mm)'),
    (3, 994314, 'Larghezza dell''unità (mm)'),
    (3, 994315, 'Altezza della parte di ripresa (mm)'),
    (3, 994316, 'Larghezza della parte di ripresa (mm)'),
    (3, 994317, 'Velocità frontale dell''unità (m/s)'),
    (3, 994318, 'Mandata e ripresa invertite (0 o 1)'),
    (3, 994319, 'Moltiplicatore del prezzo'),
    (3, 994320, 'Portata di mandata (m³/h)'),
    (3, 994321, 'Portata di ripresa (m³/h)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994313, 'Koneen korkeus (mm)'),
    (3, 994314, 'Koneen leveys (mm)'),
    (3, 994315, 'Poisto-osan korkeus (mm)'),
    (3, 994316, 'Poisto-osan leveys (mm)'),
    (3, 994317, 'Koneen otsapintanopeus (m/s)'),
    (3, 994318, 'Tulo- ja poisto-osa vaihdettu (0 tai 1)'),
    (3, 994319, 'Hintakerroin'),
    (3, 994320, 'Tuloilmavirta (m³/h)'),
    (3, 994321, 'Poistoilmavirta (m³/h)');
