-- The tabs of the mixing chamber's form: one per damper.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15000, 'Outdoor air damper'),
    (2, 15010, 'Damper'),
    (2, 15015, 'Recirculation damper'),
    (2, 15020, 'Exhaust air damper'),
    (2, 15025, 'Supply part damper'),
    (2, 15040, 'Return air damper');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15000, 'Serranda aria esterna'),
    (2, 15010, 'Serranda'),
    (2, 15015, 'Serranda di ricircolo'),
    (2, 15020, 'Serranda aria espulsa'),
    (2, 15025, 'Serranda parte di mandata'),
    (2, 15040, 'Serranda aria di ripresa');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15000, 'Ulkoilmapelti'),
    (2, 15010, 'Pelti'),
    (2, 15015, 'Kiertoilmapelti'),
    (2, 15020, 'Jäteilmapelti'),
    (2, 15025, 'Tuloilmaosan pelti'),
    (2, 15040, 'Poistoilmapelti');
