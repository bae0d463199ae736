-- A humidifier's Calculate without the air entering it says what it needs. Our own text and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993342, 'The air entering the humidifier is not known yet: type its temperature and humidity, or calculate the air treatment, then Calculate.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993342, 'L''aria in ingresso all''umidificatore non è ancora nota: digitarne temperatura e umidità, oppure calcolare il trattamento aria, poi Calcola.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993342, 'Kostuttimeen tulevaa ilmaa ei vielä tunneta: kirjoita sen lämpötila ja kosteus tai laske ilmankäsittely ja valitse sitten Laske.');
