-- The refusal of a currency whose exchange rate in the currency list lies outside the range the
-- exchange rate field takes: the unit keeps its currency and rate. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975890, 'The currency list gives %1 an exchange rate that cannot be used. %2 The unit keeps its currency and exchange rate.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975890, 'L''elenco delle valute dà a %1 un cambio che non può essere usato. %2 La macchina mantiene la sua valuta e il suo cambio.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975890, 'Valuuttaluettelon vaihtokurssia valuutalle %1 ei voi käyttää. %2 Koneen valuutta ja vaihtokurssi pysyvät ennallaan.');
