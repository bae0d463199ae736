-- The calculation error of a filter section whose unit part holds no filter cell of the
-- catalogue, shown in the unit's section list and the section form.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 166640, 'No filter cells of the catalogue fit the face of this unit part.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 166640, 'Nessuna cella filtrante del catalogo entra nella sezione frontale di questa parte dell''unità.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 166640, 'Luettelon suodatinkennoja ei mahdu tämän koneosan otsapintaan.');
