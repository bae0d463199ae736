-- The refusal of a figure the program works out itself, which can be only the one value it gives;
-- the maximum face velocity of the start sheet and the size selection and an electric heater's
-- stages, named in their refusals; a text typed into a number field that reads as no number,
-- refused by the field's name.
-- Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993640, '%1 must be %2; %3 cannot be taken.'),
    (3, 993641, '%1 must be %2; a value that is no number cannot be taken.'),
    (3, 993642, 'Maximum face velocity (m/s)'),
    (3, 993643, 'Number of heating stages'),
    (3, 993644, '%1: "%2" is not a number.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993640, '%1: il valore deve essere %2; %3 non può essere accettato.'),
    (3, 993641, '%1: il valore deve essere %2; un valore che non è un numero non può essere accettato.'),
    (3, 993642, 'Velocità frontale massima (m/s)'),
    (3, 993643, 'Numero di stadi di riscaldamento'),
    (3, 993644, '%1: "%2" non è un numero.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993640, '%1: arvon on oltava %2; arvoa %3 ei hyväksytä.'),
    (3, 993641, '%1: arvon on oltava %2; arvoa, joka ei ole luku, ei hyväksytä.'),
    (3, 993642, 'Suurin otsapintanopeus (m/s)'),
    (3, 993643, 'Lämmitysportaiden määrä'),
    (3, 993644, '%1: "%2" ei ole luku.');
