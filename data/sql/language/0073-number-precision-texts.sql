-- The refusal of a typed number finer than its field keeps (the field's name, the value; the
-- decimals kept), so that a field never shows otherwise than typed. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975182, '%1 takes whole numbers; %2 cannot be taken.'),
    (3, 975183, '%1 takes at most %2 decimals; %3 cannot be taken.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975182, '%1: il valore deve essere un numero intero; %2 non può essere accettato.'),
    (3, 975183, '%1: il valore può avere al massimo %2 decimali; %3 non può essere accettato.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975182, '%1: arvon on oltava kokonaisluku; arvoa %2 ei hyväksytä.'),
    (3, 975183, '%1: arvossa saa olla enintään %2 desimaalia; arvoa %3 ei hyväksytä.');
