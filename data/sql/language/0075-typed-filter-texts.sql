-- Texts of the filter data typed by hand: a clean pressure drop typed above the final one (the
-- clean drop, the final drop, Pa), and the panel filter's size line, which a filter typed by hand
-- shares with the catalogue's cells: the cells are of the standard sizes, their data the
-- customer's. Sample texts of our own.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975470, 'The clean filter''s pressure drop (%1 Pa) cannot be above the dirty filter''s (%2 Pa): a filter''s drop only grows as it clogs.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975470, 'La perdita di carico del filtro pulito (%1 Pa) non può superare quella del filtro sporco (%2 Pa): la perdita di un filtro cresce solo con l''intasamento.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975470, 'Puhtaan suodattimen painehäviö (%1 Pa) ei voi olla likaisen suodattimen painehäviötä (%2 Pa) suurempi: suodattimen painehäviö vain kasvaa sen tukkeutuessa.');

UPDATE "English" SET DESCR = 'Panel filter with cells of the standard sizes' WHERE IDDESCR = 100017;
UPDATE "Italiano" SET DESCR = 'Filtro a celle con celle delle misure standard' WHERE IDDESCR = 100017;
UPDATE "Finnish" SET DESCR = 'Kasettisuodatin vakiokokoisilla kaseteilla' WHERE IDDESCR = 100017;
