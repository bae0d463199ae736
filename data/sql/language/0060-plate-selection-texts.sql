-- Texts of the plate exchanger selection: the messages of the design-data checks, the frost
-- warning under the results, and the print texts of the sample bypass coefficients (N for the
-- second bypass layout, N + 100 for the bypass with damper).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 30070, 'The outdoor and the exhaust air have the same temperature: there is nothing to recover.'),
    (3, 30080, 'Enter a maximum pressure drop above 0 Pa.'),
    (3, 30090, 'The outdoor air relative humidity must lie between 0 and 100 %.'),
    (3, 30100, 'Enter a minimum efficiency above 0 %.'),
    (3, 30110, 'The bypass width cannot be negative.'),
    (3, 30150, 'The maximum pressure drop cannot exceed 450 Pa.'),
    (2, 95620, 'Risk of frost on the exhaust side of the plates: provide frost protection'),
    (6, 993898, 'second layout, bypass beside a wide pack'),
    (6, 993998, 'bypass beside a wide pack'),
    (6, 993899, 'second layout, bypass across part of a narrow pack'),
    (6, 993999, 'bypass across part of a narrow pack');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 30070, 'L''aria esterna e l''aria espulsa hanno la stessa temperatura: non c''è nulla da recuperare.'),
    (3, 30080, 'Inserire una perdita di carico massima superiore a 0 Pa.'),
    (3, 30090, 'L''umidità relativa dell''aria esterna deve essere compresa tra 0 e 100 %.'),
    (3, 30100, 'Inserire un rendimento minimo superiore a 0 %.'),
    (3, 30110, 'La larghezza del bypass non può essere negativa.'),
    (3, 30150, 'La perdita di carico massima non può superare 450 Pa.'),
    (2, 95620, 'Rischio di brina sul lato espulsione delle piastre: prevedere una protezione antigelo'),
    (6, 993898, 'seconda disposizione, bypass accanto a un pacco largo'),
    (6, 993998, 'bypass accanto a un pacco largo'),
    (6, 993899, 'seconda disposizione, bypass su parte di un pacco stretto'),
    (6, 993999, 'bypass su parte di un pacco stretto');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 30070, 'Ulkoilman ja poistoilman lämpötila on sama: talteen otettavaa ei ole.'),
    (3, 30080, 'Anna suurimmaksi painehäviöksi yli 0 Pa.'),
    (3, 30090, 'Ulkoilman suhteellisen kosteuden on oltava välillä 0–100 %.'),
    (3, 30100, 'Anna pienimmäksi hyötysuhteeksi yli 0 %.'),
    (3, 30110, 'Ohituksen leveys ei voi olla negatiivinen.'),
    (3, 30150, 'Suurin painehäviö voi olla enintään 450 Pa.'),
    (2, 95620, 'Levyjen poistoilmapuoli voi jäätyä: järjestä jäätymissuojaus'),
    (6, 993898, 'toinen järjestely, ohitus leveän kennon vieressä'),
    (6, 993998, 'ohitus leveän kennon vieressä'),
    (6, 993899, 'toinen järjestely, ohitus kapean kennon osan poikki'),
    (6, 993999, 'ohitus kapean kennon osan poikki');
