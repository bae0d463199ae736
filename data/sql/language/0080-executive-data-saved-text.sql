-- Said in the status bar after the executive data were saved, with the unit (its reference, or
-- its letter when it has none) and the offer number. Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 996606, 'Executive data of unit %1 saved (offer %2).');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 996606, 'Info esecutivo della macchina %1 salvate (offerta %2).');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 996606, 'Koneen %1 toteutustiedot tallennettu (tarjous %2).');
