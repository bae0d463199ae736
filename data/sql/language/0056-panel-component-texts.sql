-- Texts of the casing's panel components: the panel-area row of a module's structure bill.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155040, 'Panels');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155040, 'Pannelli');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155040, 'Paneelit');
