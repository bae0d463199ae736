-- The unit drawing's context menu: delete the section, move it on top of the unit, move it back
-- to the bottom row.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25140, '&Delete section'),
    (2, 915300, 'Move on top'),
    (2, 915301, 'Move Bottom');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25140, '&Elimina sezione'),
    (2, 915300, 'Sposta sopra'),
    (2, 915301, 'Sposta sotto');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 25140, '&Poista osa'),
    (2, 915300, 'Siirrä päälle'),
    (2, 915301, 'Siirrä alas');
