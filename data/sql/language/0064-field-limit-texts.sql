-- Texts of a typed value outside its field's limits: the message (the field, its lowest and
-- highest value, the unit, the value refused) and the field names it uses.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975206, '%1 takes values from %2 to %3 %4: %5 is outside this range.'),
    (3, 975207, 'Air flow');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975206, '%1 accetta valori da %2 a %3 %4: %5 è fuori da questo intervallo.'),
    (3, 975207, 'Portata d''aria');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975206, '%1 voi olla %2–%3 %4: %5 ei ole tällä välillä.'),
    (3, 975207, 'Ilmavirta');
