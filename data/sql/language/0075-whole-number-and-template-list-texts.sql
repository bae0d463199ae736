-- A fraction typed into a number field that takes whole numbers, where the form names no field;
-- the template list's delete button and its question. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975240, 'This field takes whole numbers; %1 cannot be taken.'),
    (2, 975241, 'Delete template'),
    (3, 975242, 'Delete the whole template?');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975240, 'Il campo accetta solo numeri interi; %1 non può essere accettato.'),
    (2, 975241, 'Elimina modello'),
    (3, 975242, 'Cancellare l''intero modello?');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975240, 'Kenttään käyvät vain kokonaisluvut; arvoa %1 ei hyväksytä.'),
    (2, 975241, 'Poista malli'),
    (3, 975242, 'Poistetaanko koko malli?');
