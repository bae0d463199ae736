-- Texts of the start sheet: its caption from the section palette, the wait line while a chosen
-- offer opens, the velocity column of the model list and the list items of the new-unit page
-- that no other window uses (insulation 1, outer materials 4 and 5), and the group boxes of the
-- new-offer page.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 28030, 'New offer, new unit'),
    (3, 12700, 'Opening the offer'),
    (2, 26170, 'Velocity (m/s)'),
    (2, 26120, 'Polyurethane foam'),
    (2, 26165, 'Plastic-coated steel'),
    (2, 26167, 'Pre-painted steel'),
    (2, 914700, 'Project information'),
    (2, 914701, 'Terms of supply');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 28030, 'Nuova offerta, nuova unità'),
    (3, 12700, 'Apertura dell''offerta'),
    (2, 26170, 'Velocità (m/s)'),
    (2, 26120, 'Schiuma poliuretanica'),
    (2, 26165, 'Acciaio plastificato'),
    (2, 26167, 'Acciaio preverniciato'),
    (2, 914700, 'Informazioni progetto'),
    (2, 914701, 'Condizioni di fornitura');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 28030, 'Uusi tarjous, uusi kone'),
    (3, 12700, 'Avataan tarjousta'),
    (2, 26170, 'Nopeus (m/s)'),
    (2, 26120, 'Polyuretaanivaahto'),
    (2, 26165, 'Muovipinnoitettu teräs'),
    (2, 26167, 'Esimaalattu teräs'),
    (2, 914700, 'Projektin tiedot'),
    (2, 914701, 'Toimitusehdot');
