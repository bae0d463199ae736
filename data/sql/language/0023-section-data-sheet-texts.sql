-- Texts of the sections' summaries and data sheets: the labels of a section's tooltip and the
-- texts that the junction's data-sheet layout ("Giunzione.ogl") prints.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70720, 'Dimensions'),
    (2, 90097, 'Weight'),
    (2, 909500, 'Position in the unit'),
    (2, 909501, 'Construction'),
    (2, 909502, 'Joint between two transport modules'),
    (2, 909503, 'Frame profiles bolted together, gasket fitted on site');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70720, 'Dimensioni'),
    (2, 90097, 'Peso'),
    (2, 909500, 'Posizione nell''unità'),
    (2, 909501, 'Costruzione'),
    (2, 909502, 'Giunzione tra due moduli di trasporto'),
    (2, 909503, 'Profili del telaio imbullonati, guarnizione montata in cantiere');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70720, 'Mitat'),
    (2, 90097, 'Paino'),
    (2, 909500, 'Sijainti koneessa'),
    (2, 909501, 'Rakenne'),
    (2, 909502, 'Liitos kahden kuljetusmoduulin välillä'),
    (2, 909503, 'Runkoprofiilit pultataan yhteen, tiiviste asennetaan työmaalla');
