-- Texts of the casing's structure bill: the sheet-metal rows and the panel screws.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155095, 'Sheet metal'),
    (2, 155120, 'Panel screws');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155095, 'Lamiera'),
    (2, 155120, 'Viti pannelli');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155095, 'Pelti'),
    (2, 155120, 'Paneeliruuvit');
