-- Texts of the start-up check of the one-row price tables (discounts, fixed times): %1 the
-- table, %2 the rows it holds; an empty table gives zeros, of several rows the first in the order
-- of the values is used.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 907100, 'The price table "%1" holds %2 rows instead of one. Its values are taken as zero.'),
    (3, 907101, 'The price table "%1" holds %2 rows instead of one. Only the row of the lowest values is used.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 907100, 'La tabella prezzi "%1" contiene %2 righe invece di una. I suoi valori sono presi come zero.'),
    (3, 907101, 'La tabella prezzi "%1" contiene %2 righe invece di una. Si usa solo la riga dei valori più bassi.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 907100, 'Hintataulukossa "%1" on %2 riviä yhden sijaan. Sen arvot luetaan nolliksi.'),
    (3, 907101, 'Hintataulukossa "%1" on %2 riviä yhden sijaan. Vain pienimpien arvojen riviä käytetään.');
