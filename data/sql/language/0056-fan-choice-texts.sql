-- The electric input of a fan array in the fan form: "<caption> 3x2.50=7.50 <unit>". Our own
-- sample texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 135790, 'Total electric input'),
    (1, 14900, 'kW');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 135790, 'Potenza elettrica assorbita totale'),
    (1, 14900, 'kW');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 135790, 'Sähköinen ottoteho yhteensä'),
    (1, 14900, 'kW');
