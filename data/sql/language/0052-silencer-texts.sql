-- Texts of the silencer: its description, data-sheet rows, form captions, the wording of its
-- splitter length in the Word paragraph, and the names of the four sample splitter lengths.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 96000, 'Splitter length (mm)'),
    (2, 96010, 'Passage width (mm)'),
    (2, 96020, 'Sound attenuation'),
    (2, 100310, 'Splitter length (V1) mm (V2)'),
    (2, 102330, 'Splitter silencer, removable splitters of mineral wool'),
    (2, 103870, 'Splitters 1200 mm long, for a high attenuation at low frequencies.'),
    (2, 103880, 'Splitters 900 mm long.'),
    (2, 103890, 'Splitters 1500 mm long, for the highest attenuation.'),
    (6, 510224, 'Splitters 900 mm (sample)'),
    (6, 510225, 'Splitters 600 mm (sample)'),
    (6, 510226, 'Splitters 1200 mm (sample)'),
    (6, 510669, 'Splitters 1500 mm (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 96000, 'Lunghezza setti (mm)'),
    (2, 96010, 'Larghezza passaggio (mm)'),
    (2, 96020, 'Attenuazione acustica'),
    (2, 100310, 'Lunghezza setti (V1) mm (V2)'),
    (2, 102330, 'Silenziatore a setti, setti estraibili in lana minerale'),
    (2, 103870, 'Setti lunghi 1200 mm, per un''elevata attenuazione alle basse frequenze.'),
    (2, 103880, 'Setti lunghi 900 mm.'),
    (2, 103890, 'Setti lunghi 1500 mm, per la massima attenuazione.'),
    (6, 510224, 'Setti 900 mm (esempio)'),
    (6, 510225, 'Setti 600 mm (esempio)'),
    (6, 510226, 'Setti 1200 mm (esempio)'),
    (6, 510669, 'Setti 1500 mm (esempio)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 96000, 'Rimojen pituus (mm)'),
    (2, 96010, 'Ilmavälin leveys (mm)'),
    (2, 96020, 'Äänenvaimennus'),
    (2, 100310, 'Rimojen pituus (V1) mm (V2)'),
    (2, 102330, 'Rimaäänenvaimennin, irrotettavat mineraalivillarimat'),
    (2, 103870, 'Rimat 1200 mm pitkät, suuri vaimennus matalilla taajuuksilla.'),
    (2, 103880, 'Rimat 900 mm pitkät.'),
    (2, 103890, 'Rimat 1500 mm pitkät, suurin vaimennus.'),
    (6, 510224, 'Rimat 900 mm (esimerkki)'),
    (6, 510225, 'Rimat 600 mm (esimerkki)'),
    (6, 510226, 'Rimat 1200 mm (esimerkki)'),
    (6, 510669, 'Rimat 1500 mm (esimerkki)');
