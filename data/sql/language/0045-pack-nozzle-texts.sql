-- Texts of the evaporative pack and spray-nozzle humidifiers' descriptions, technical rows and
-- data-sheet captions.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 98181, 'stainless steel'),
    (2, 100170, 'Evaporative pack (V1) mm thick, efficiency (V2) %'),
    (2, 100205, 'Pack in (V1) frame, droplet separator (V2)'),
    (2, 100910, 'Water tank and casing floor of (V1)'),
    (2, 100970, 'Spray nozzles: (V1), (V2); droplet separator of (V3), (V4)'),
    (2, 100971, 'fed from the mains'),
    (2, 100972, 'with spray pump'),
    (2, 100973, 'with high-pressure spray pump'),
    (2, 102250, 'Spray-nozzle humidifier fed from the mains'),
    (2, 102260, 'Spray-nozzle humidifier with spray pump'),
    (2, 102400, 'Material: (V1)'),
    (2, 915400, 'Evaporative pack'),
    (2, 915401, 'Pump'),
    (2, 915402, 'Droplet separator'),
    (2, 915403, 'Spray nozzles'),
    (2, 915404, 'Nozzle type');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 98181, 'acciaio inox'),
    (2, 100170, 'Pacco evaporante spessore (V1) mm, rendimento (V2) %'),
    (2, 100205, 'Pacco in telaio di (V1), separatore di gocce (V2)'),
    (2, 100910, 'Vasca dell''acqua e fondo della sezione in (V1)'),
    (2, 100970, 'Ugelli nebulizzatori: (V1), (V2); separatore di gocce in (V3), (V4)'),
    (2, 100971, 'alimentati dalla rete'),
    (2, 100972, 'con pompa di nebulizzazione'),
    (2, 100973, 'con pompa di nebulizzazione ad alta pressione'),
    (2, 102250, 'Umidificatore a ugelli alimentato dalla rete'),
    (2, 102260, 'Umidificatore a ugelli con pompa di nebulizzazione'),
    (2, 102400, 'Materiale: (V1)'),
    (2, 915400, 'Pacco evaporante'),
    (2, 915401, 'Pompa'),
    (2, 915402, 'Separatore di gocce'),
    (2, 915403, 'Ugelli nebulizzatori'),
    (2, 915404, 'Tipo di ugelli');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 98181, 'ruostumaton teräs'),
    (2, 100170, 'Haihdutuskenno, paksuus (V1) mm, hyötysuhde (V2) %'),
    (2, 100205, 'Kenno kehyksessä: (V1), pisaranerotin: (V2)'),
    (2, 100910, 'Vesiallas ja osan pohja: (V1)'),
    (2, 100970, 'Sumutussuuttimet: (V1), (V2); pisaranerotin: (V3), (V4)'),
    (2, 100971, 'vesijohtoverkon paineella'),
    (2, 100972, 'sumutuspumpulla'),
    (2, 100973, 'korkeapainesumutuspumpulla'),
    (2, 102250, 'Suutinkostutin vesijohtoverkon paineella'),
    (2, 102260, 'Suutinkostutin sumutuspumpulla'),
    (2, 102400, 'Materiaali: (V1)'),
    (2, 915400, 'Haihdutuskenno'),
    (2, 915401, 'Pumppu'),
    (2, 915402, 'Pisaranerotin'),
    (2, 915403, 'Sumutussuuttimet'),
    (2, 915404, 'Suutintyyppi');
