-- The heat wheel's line in the covers' description list: the section alone, or with its chosen
-- model and dry efficiency. Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102380, 'Rotary heat exchanger'),
    (2, 102385, 'Rotary heat exchanger (V1), dry efficiency (V2) %');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102380, 'Recuperatore di calore rotativo'),
    (2, 102385, 'Recuperatore di calore rotativo (V1), efficienza secca (V2) %');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102380, 'Pyörivä lämmöntalteenotin'),
    (2, 102385, 'Pyörivä lämmöntalteenotin (V1), kuiva hyötysuhde (V2) %');
