-- Shown when the unit's sound spectrum finds no casing-correction or A-weighting row in the
-- attenuation table of the catalogue. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 1200040, 'The attenuation table has no row for the A-weighting or the casing correction; its first row is used instead.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 1200040, 'La tabella delle attenuazioni non ha la riga della ponderazione A o della correzione dell''involucro; si usa la sua prima riga.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 1200040, 'Vaimennustaulukossa ei ole A-painotuksen tai kotelokorjauksen riviä; sen sijaan käytetään taulukon ensimmäistä riviä.');
