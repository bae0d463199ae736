-- What the calculation of the air treatment changed in the unit's coils and humidifiers, told
-- after it: a heading, then one line per section (its place and name, its inlet air before and
-- after, and for a coil its rows and capacity before and after). Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975300, 'The air treatment changed these sections:'),
    (3, 975301, 'Section %1 (%2): inlet air %3 → %4 °C'),
    (3, 975302, ', rows %1 → %2, capacity %3 → %4 kW');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975300, 'Il trattamento aria ha modificato queste sezioni:'),
    (3, 975301, 'Sezione %1 (%2): aria in ingresso %3 → %4 °C'),
    (3, 975302, ', ranghi %1 → %2, potenza %3 → %4 kW');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975300, 'Ilmankäsittely muutti nämä osiot:'),
    (3, 975301, 'Osio %1 (%2): tuloilma %3 → %4 °C'),
    (3, 975302, ', rivit %1 → %2, teho %3 → %4 kW');
