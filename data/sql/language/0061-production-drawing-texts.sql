-- Texts of the production drawing: what the drawing engine refuses while the unit is drawn (a
-- layer the drawing lacks, a dimension variable it does not know, no drawing open). Sample texts
-- of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995000, 'The drawing has no layer "%1".'),
    (3, 995001, 'The drawing''s dimensions have no variable "%1".'),
    (3, 995002, 'No production drawing is open.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995000, 'Il disegno non ha il layer "%1".'),
    (3, 995001, 'Le quote del disegno non hanno la variabile "%1".'),
    (3, 995002, 'Nessun disegno esecutivo è aperto.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 995000, 'Piirustuksessa ei ole tasoa "%1".'),
    (3, 995001, 'Piirustuksen mitoilla ei ole muuttujaa "%1".'),
    (3, 995002, 'Yhtään tuotantopiirustusta ei ole auki.');
