-- Messages that name what they speak of: the saved executive data name the unit by its letter and,
-- after it in brackets, its reference (two units of one reference stay apart), then the offer; a
-- refused air flow of the size selection or the start sheet is named with its unit (994507 to
-- 994510). Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994507, 'Supply air flow (m³/h)'),
    (3, 994508, 'Return air flow (m³/h)'),
    (3, 994509, 'Supply air flow (m³/s)'),
    (3, 994510, 'Return air flow (m³/s)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994507, 'Portata di mandata (m³/h)'),
    (3, 994508, 'Portata di ripresa (m³/h)'),
    (3, 994509, 'Portata di mandata (m³/s)'),
    (3, 994510, 'Portata di ripresa (m³/s)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994507, 'Tuloilmavirta (m³/h)'),
    (3, 994508, 'Poistoilmavirta (m³/h)'),
    (3, 994509, 'Tuloilmavirta (m³/s)'),
    (3, 994510, 'Poistoilmavirta (m³/s)');

UPDATE "English" SET DESCR = 'Executive data of unit %1 saved in offer %2.' WHERE IDDESCR = 996606;
UPDATE "Italiano" SET DESCR = 'Info esecutivo della macchina %1 salvate nell''offerta %2.' WHERE IDDESCR = 996606;
UPDATE "Finnish" SET DESCR = 'Koneen %1 toteutustiedot tallennettu tarjoukseen %2.' WHERE IDDESCR = 996606;
