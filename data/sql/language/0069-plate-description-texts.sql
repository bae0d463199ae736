-- The plate heat exchanger's line in the covers' description list: the section alone, or with its
-- chosen pack and dry efficiency. Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102386, 'Plate heat exchanger'),
    (2, 102387, 'Plate heat exchanger (V1), dry efficiency (V2) %');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102386, 'Recuperatore di calore a piastre'),
    (2, 102387, 'Recuperatore di calore a piastre (V1), efficienza secca (V2) %');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102386, 'Levylämmöntalteenotin'),
    (2, 102387, 'Levylämmöntalteenotin (V1), kuiva hyötysuhde (V2) %');
