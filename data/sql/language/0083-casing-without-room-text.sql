-- The price of a unit whose casing cannot be divided into modules says which section keeps it
-- from being built. Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993460, 'No price: section %1 (%2) is too short for the frame profile that closes its module, so the casing cannot be built. Choose its length.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993460, 'Nessun prezzo: la sezione %1 (%2) è troppo corta per il profilo del telaio che chiude il suo modulo, quindi la struttura non può essere costruita. Sceglierne la lunghezza.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993460, 'Ei hintaa: osa %1 (%2) on liian lyhyt moduulinsa päättävälle runkoprofiilille, joten runkoa ei voi rakentaa. Valitse sen pituus.');
