-- The refusal of a code, imported with a unit, that the list of the field choosing it does not
-- offer.
-- Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993660, '%1 must be one of the choices its list offers; %2 cannot be taken.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993660, '%1: il valore deve essere una delle scelte del suo elenco; %2 non può essere accettato.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993660, '%1: arvon on oltava jokin luettelon vaihtoehdoista; arvoa %2 ei hyväksytä.');
