-- The design air fields of the size selection, named with their season, air and unit when a value
-- is refused (993710 to 993721: summer outdoor, summer recirculated, winter outdoor, winter
-- recirculated air; temperature, relative humidity and flow of each). Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993710, 'Summer outdoor air temperature (°C)'),
    (3, 993711, 'Summer outdoor air relative humidity (%)'),
    (3, 993712, 'Summer outdoor air flow (m³/h)'),
    (3, 993713, 'Summer recirculated air temperature (°C)'),
    (3, 993714, 'Summer recirculated air relative humidity (%)'),
    (3, 993715, 'Summer recirculated air flow (m³/h)'),
    (3, 993716, 'Winter outdoor air temperature (°C)'),
    (3, 993717, 'Winter outdoor air relative humidity (%)'),
    (3, 993718, 'Winter outdoor air flow (m³/h)'),
    (3, 993719, 'Winter recirculated air temperature (°C)'),
    (3, 993720, 'Winter recirculated air relative humidity (%)'),
    (3, 993721, 'Winter recirculated air flow (m³/h)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993710, 'Temperatura dell''aria esterna in estate (°C)'),
    (3, 993711, 'Umidità relativa dell''aria esterna in estate (%)'),
    (3, 993712, 'Portata dell''aria esterna in estate (m³/h)'),
    (3, 993713, 'Temperatura dell''aria di ricircolo in estate (°C)'),
    (3, 993714, 'Umidità relativa dell''aria di ricircolo in estate (%)'),
    (3, 993715, 'Portata dell''aria di ricircolo in estate (m³/h)'),
    (3, 993716, 'Temperatura dell''aria esterna in inverno (°C)'),
    (3, 993717, 'Umidità relativa dell''aria esterna in inverno (%)'),
    (3, 993718, 'Portata dell''aria esterna in inverno (m³/h)'),
    (3, 993719, 'Temperatura dell''aria di ricircolo in inverno (°C)'),
    (3, 993720, 'Umidità relativa dell''aria di ricircolo in inverno (%)'),
    (3, 993721, 'Portata dell''aria di ricircolo in inverno (m³/h)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993710, 'Kesän ulkoilman lämpötila (°C)'),
    (3, 993711, 'Kesän ulkoilman suhteellinen kosteus (%)'),
    (3, 993712, 'Kesän ulkoilmavirta (m³/h)'),
    (3, 993713, 'Kesän kiertoilman lämpötila (°C)'),
    (3, 993714, 'Kesän kiertoilman suhteellinen kosteus (%)'),
    (3, 993715, 'Kesän kiertoilmavirta (m³/h)'),
    (3, 993716, 'Talven ulkoilman lämpötila (°C)'),
    (3, 993717, 'Talven ulkoilman suhteellinen kosteus (%)'),
    (3, 993718, 'Talven ulkoilmavirta (m³/h)'),
    (3, 993719, 'Talven kiertoilman lämpötila (°C)'),
    (3, 993720, 'Talven kiertoilman suhteellinen kosteus (%)'),
    (3, 993721, 'Talven kiertoilmavirta (m³/h)');
