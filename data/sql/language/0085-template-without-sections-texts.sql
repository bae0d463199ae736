-- The save of a unit as a template says why a unit without sections is not stored. Our own texts
-- and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994250, 'A unit template holds at least one section: add the unit''s sections before saving it as a template.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994250, 'Un modello di unità contiene almeno una sezione: aggiungere le sezioni dell''unità prima di salvarla come modello.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994250, 'Malliyksikössä on oltava vähintään yksi osio: lisää koneen osiot ennen kuin tallennat sen mallina.');
