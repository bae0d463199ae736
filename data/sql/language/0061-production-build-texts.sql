-- The message shown when the production data of a unit's casing cannot be built while the unit
-- is weighed or priced; %1 is the reason. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994400, 'The production data of the casing could not be built: %1');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994400, 'Impossibile costruire i dati di produzione della struttura: %1');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 994400, 'Koneen rungon tuotantotietoja ei voitu muodostaa: %1');
