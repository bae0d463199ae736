-- Why the fan form finds no fan while a section on its air path has no pressure drop yet (the
-- section's place and name). Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975214, 'No fan can be selected yet: section %1 (%2) on the fan''s air path has no pressure drop until it is calculated. Calculate it, then select the fan.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975214, 'Non è ancora possibile selezionare il ventilatore: la sezione %1 (%2) sul percorso dell''aria del ventilatore non ha una perdita di carico finché non è calcolata. Calcolarla, poi selezionare il ventilatore.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975214, 'Puhallinta ei voi vielä valita: puhaltimen ilmatiellä olevalla osalla %1 (%2) ei ole painehäviötä ennen kuin se lasketaan. Laske se ja valitse sitten puhallin.');
