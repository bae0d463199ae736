-- Names, with their units, of the humidifier's fields that the input rule names when it refuses a
-- value (the inlet air takes the coils' names). Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975150, 'Humidity ratio increase (g/kg)'),
    (3, 975151, 'Humidification efficiency (%)'),
    (3, 975152, 'Water not absorbed (%)'),
    (3, 975153, 'Steam flow (kg/h)'),
    (3, 975154, 'Water flow (kg/h)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975150, 'Incremento del titolo (g/kg)'),
    (3, 975151, 'Rendimento di umidificazione (%)'),
    (3, 975152, 'Acqua non assorbita (%)'),
    (3, 975153, 'Portata di vapore (kg/h)'),
    (3, 975154, 'Portata d''acqua (kg/h)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975150, 'Kosteussuhteen lisäys (g/kg)'),
    (3, 975151, 'Kostutuksen hyötysuhde (%)'),
    (3, 975152, 'Imeytymätön vesi (%)'),
    (3, 975153, 'Höyryvirta (kg/h)'),
    (3, 975154, 'Vesivirta (kg/h)');
