-- The offer selection names the offer it asks to delete and gives each unit its letters, so that
-- units with one reference can be told apart. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993590, 'Delete the whole offer %1?'),
    (3, 993591, 'Delete the whole template "%1"?'),
    (2, 993592, 'Unit');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993590, 'Cancellare l''intera offerta %1?'),
    (3, 993591, 'Cancellare l''intero modello "%1"?'),
    (2, 993592, 'Unità');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993590, 'Poistetaanko koko tarjous %1?'),
    (3, 993591, 'Poistetaanko koko malli "%1"?'),
    (2, 993592, 'Kone');
