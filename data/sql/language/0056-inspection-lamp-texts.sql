-- Texts of the inspection and UV-lamp sections: the description both add, their data-sheet
-- fields (porthole, inside light) and row caption, and the names of the inspection's sample
-- accessory values. 102440 and 102450 are shared with the filter and plenum data sheets: they
-- are added here only where no script has added them yet.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 100100, 'Porthole in the door'),
    (2, 102340, 'Section with a hinged access door'),
    (2, 991000, 'Equipment'),
    (6, 510104, 'Porthole in the door (sample)'),
    (6, 510105, 'No porthole (sample)'),
    (6, 510420, 'No inside light (sample)'),
    (6, 510421, 'Inside light (sample)');
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR)
    SELECT 2, 102440, 'Inside light, 230 V' WHERE NOT EXISTS (SELECT 1 FROM "English" WHERE IDDESCR = 102440);
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR)
    SELECT 2, 102450, 'Inside light with switch, 230 V' WHERE NOT EXISTS (SELECT 1 FROM "English" WHERE IDDESCR = 102450);

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 100100, 'Oblò nella porta'),
    (2, 102340, 'Sezione con porta d''ispezione incernierata'),
    (2, 991000, 'Dotazioni'),
    (6, 510104, 'Oblò nella porta (esempio)'),
    (6, 510105, 'Senza oblò (esempio)'),
    (6, 510420, 'Senza luce interna (esempio)'),
    (6, 510421, 'Luce interna (esempio)');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR)
    SELECT 2, 102440, 'Luce interna, 230 V' WHERE NOT EXISTS (SELECT 1 FROM "Italiano" WHERE IDDESCR = 102440);
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR)
    SELECT 2, 102450, 'Luce interna con interruttore, 230 V' WHERE NOT EXISTS (SELECT 1 FROM "Italiano" WHERE IDDESCR = 102450);

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 100100, 'Tarkastusikkuna ovessa'),
    (2, 102340, 'Osa saranoidulla huolto-ovella'),
    (2, 991000, 'Varusteet'),
    (6, 510104, 'Tarkastusikkuna ovessa (esimerkki)'),
    (6, 510105, 'Ei tarkastusikkunaa (esimerkki)'),
    (6, 510420, 'Ei sisävaloa (esimerkki)'),
    (6, 510421, 'Sisävalo (esimerkki)');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR)
    SELECT 2, 102440, 'Sisävalo, 230 V' WHERE NOT EXISTS (SELECT 1 FROM "Finnish" WHERE IDDESCR = 102440);
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR)
    SELECT 2, 102450, 'Sisävalo kytkimellä, 230 V' WHERE NOT EXISTS (SELECT 1 FROM "Finnish" WHERE IDDESCR = 102450);
