-- A steam humidifier given an outlet humidity it cannot reach says why. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993461, 'The steam humidifier cannot bring the air to %1 %: the air enters at %2 % already, and steam only adds water. Type an outlet humidity above the inlet''s.'),
    (2, 993462, 'The steam humidifier cannot bring the air to %1 %: the air would leave saturated (100 %) and the steam would condense. Type an outlet humidity below 100 %.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993461, 'L''umidificatore a vapore non può portare l''aria al %1 %: l''aria entra già al %2 % e il vapore aggiunge soltanto acqua. Digitare un''umidità in uscita superiore a quella in ingresso.'),
    (2, 993462, 'L''umidificatore a vapore non può portare l''aria al %1 %: l''aria uscirebbe satura (100 %) e il vapore condenserebbe. Digitare un''umidità in uscita inferiore al 100 %.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993461, 'Höyrykostutin ei voi nostaa ilman kosteutta arvoon %1 %: ilma tulee sisään jo %2 %:n kosteudessa, ja höyry vain lisää vettä. Kirjoita tuloilmaa suurempi lähtökosteus.'),
    (2, 993462, 'Höyrykostutin ei voi nostaa ilman kosteutta arvoon %1 %: ilma lähtisi kylläisenä (100 %) ja höyry tiivistyisi. Kirjoita alle 100 %:n lähtökosteus.');
