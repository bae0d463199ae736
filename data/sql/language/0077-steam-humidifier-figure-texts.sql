-- The steam humidifier's figures on its data sheet: the steam flow, the inlet and outlet air and
-- the humidity added. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 915523, 'Steam flow, kg/h'),
    (2, 915524, 'Inlet air'),
    (2, 915525, 'Outlet air'),
    (2, 915526, 'Humidity added, g/kg');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 915523, 'Portata di vapore, kg/h'),
    (2, 915524, 'Aria in ingresso'),
    (2, 915525, 'Aria in uscita'),
    (2, 915526, 'Umidità aggiunta, g/kg');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 915523, 'Höyryvirta, kg/h'),
    (2, 915524, 'Sisään tuleva ilma'),
    (2, 915525, 'Lähtevä ilma'),
    (2, 915526, 'Lisätty kosteus, g/kg');
