-- Texts of the panel machining dialog: the caption, the panel kinds and hinge, the cut-out's
-- shape, size and position, the grid's shape column and the buttons. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 600000, 'Cut-out shape:'),
    (2, 600010, 'Circular'),
    (2, 600020, 'Rectangular'),
    (2, 600030, 'Cut-out size'),
    (2, 600040, 'Position relative to the panel'),
    (2, 600050, 'Position X:'),
    (2, 600060, 'Position Y:'),
    (2, 600070, 'Cancel'),
    (2, 600100, 'Machining'),
    (2, 600110, 'Delete'),
    (2, 600115, 'Panel'),
    (2, 600120, 'Door'),
    (2, 600125, 'Removable door'),
    (2, 600130, 'Hinged on the right'),
    (2, 600135, 'Add'),
    (2, 996400, 'Cut-out');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 600000, 'Forma squarcio:'),
    (2, 600010, 'Circolare'),
    (2, 600020, 'Rettangolare'),
    (2, 600030, 'Dimensione squarcio'),
    (2, 600040, 'Posizione relativa al pannello'),
    (2, 600050, 'Posizione X:'),
    (2, 600060, 'Posizione Y:'),
    (2, 600070, 'Annulla'),
    (2, 600100, 'Lavorazioni'),
    (2, 600110, 'Elimina'),
    (2, 600115, 'Pannello'),
    (2, 600120, 'Portina'),
    (2, 600125, 'Portina asportabile'),
    (2, 600130, 'Incernieratura a destra'),
    (2, 600135, 'Aggiungi'),
    (2, 996400, 'Squarcio');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 600000, 'Aukon muoto:'),
    (2, 600010, 'Pyöreä'),
    (2, 600020, 'Suorakulmainen'),
    (2, 600030, 'Aukon koko'),
    (2, 600040, 'Sijainti paneelin suhteen'),
    (2, 600050, 'Sijainti X:'),
    (2, 600060, 'Sijainti Y:'),
    (2, 600070, 'Peruuta'),
    (2, 600100, 'Työstöt'),
    (2, 600110, 'Poista'),
    (2, 600115, 'Paneeli'),
    (2, 600120, 'Ovi'),
    (2, 600125, 'Irrotettava ovi'),
    (2, 600130, 'Saranat oikealla'),
    (2, 600135, 'Lisää'),
    (2, 996400, 'Aukko');
