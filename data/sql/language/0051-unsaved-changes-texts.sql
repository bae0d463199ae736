-- Texts of the main window around unsaved changes, deletions and the price command: the question
-- before unsaved changes would be lost, why a unit cannot be saved yet, the line of the
-- delete-unit question that says the offer goes too, and what keeps the unit from being priced
-- (25173 takes the section's place, its name and one of 25174 to 25176).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 25170, 'The offer has changes that are not saved. Save changes?'),
    (3, 25171, 'The unit has no price yet and cannot be saved: calculate its price first.'),
    (3, 25172, 'It is the last unit of the offer: the offer is deleted with it.'),
    (3, 25173, 'No price until section %1 (%2) is complete: %3'),
    (3, 25174, 'the unit has no model yet (size selection)'),
    (3, 25175, 'no catalogue data for the unit''s model'),
    (3, 25176, 'not calculated');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 25170, 'L''offerta ha modifiche non salvate. Salvare le modifiche?'),
    (3, 25171, 'L''unità non ha ancora un prezzo e non può essere salvata: calcolarne prima il prezzo.'),
    (3, 25172, 'È l''ultima unità dell''offerta: anche l''offerta viene eliminata.'),
    (3, 25173, 'Nessun prezzo finché la sezione %1 (%2) non è completa: %3'),
    (3, 25174, 'l''unità non ha ancora un modello (selezione grandezza)'),
    (3, 25175, 'nessun dato di catalogo per il modello dell''unità'),
    (3, 25176, 'non calcolata');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 25170, 'Tarjouksessa on tallentamattomia muutoksia. Tallennetaanko muutokset?'),
    (3, 25171, 'Koneella ei ole vielä hintaa, eikä sitä voi tallentaa: laske ensin sen hinta.'),
    (3, 25172, 'Se on tarjouksen viimeinen kone: myös tarjous poistetaan.'),
    (3, 25173, 'Ei hintaa ennen kuin osio %1 (%2) on valmis: %3'),
    (3, 25174, 'koneella ei ole vielä mallia (koon valinta)'),
    (3, 25175, 'koneen mallille ei ole luettelotietoja'),
    (3, 25176, 'ei laskettu');
