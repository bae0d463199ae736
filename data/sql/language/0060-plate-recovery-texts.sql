-- Texts of the plate heat recovery: its data-sheet lines and labels (994301 on), its rows of the
-- price detail, the sentence of its Word paragraph on the recirculation damper (994300) and the
-- second texts of the damper values its paragraph names. Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 100280, 'Plate pack of (V1)'),
    (2, 98175, 'embossed aluminium for counter-flow'),
    (2, 98400, 'Bypass with damper'),
    (2, 98401, 'Bypass with damper beside the pack'),
    (2, 102420, 'Drain pan of stainless steel'),
    (2, 102430, 'Drain pan on the exhaust side'),
    (2, 12080, 'Reinforced sealing of the plate edges'),
    (2, 65801, 'Cross-flow plate heat exchanger'),
    (2, 65802, 'Counter-flow plate heat exchanger'),
    (2, 65898, 'Plate spacing: '),
    (2, 11561, 'Face and bypass damper control'),
    (2, 167944, 'Plate heat exchanger pack'),
    (2, 167954, 'Model'),
    (2, 167964, 'Number of packs'),
    (2, 20560, 'Bypass damper'),
    (2, 20562, 'Bypass damper beside the pack'),
    (5, 994300, 'Recirculation damper between the exhaust and the outdoor air:'),
    (2, 994301, 'Plate pack'),
    (2, 994302, 'Temperature after the pack (°C)'),
    (2, 994303, 'Exchanged power (kW)'),
    (2, 994304, 'Efficiency (%)'),
    (2, 994305, 'Corrected efficiency (%)'),
    (2, 994306, 'Pack dimensions (mm)'),
    (2, 994307, 'Plate type'),
    (2, 994308, 'Condensate (kg/h)'),
    (2, 994309, 'Lowest plate temperature (°C)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 100280, 'Pacco piastre in (V1)'),
    (2, 98175, 'alluminio goffrato per controcorrente'),
    (2, 98400, 'By-pass con serranda'),
    (2, 98401, 'By-pass con serranda a lato del pacco'),
    (2, 102420, 'Bacinella di raccolta condensa in acciaio inox'),
    (2, 102430, 'Bacinella di raccolta condensa sul lato espulsione'),
    (2, 12080, 'Sigillatura rinforzata dei bordi delle piastre'),
    (2, 65801, 'Recuperatore a piastre a flussi incrociati'),
    (2, 65802, 'Recuperatore a piastre in controcorrente'),
    (2, 65898, 'Passo piastre: '),
    (2, 11561, 'Regolazione delle serrande frontale e di by-pass'),
    (2, 167944, 'Pacco di scambio a piastre'),
    (2, 167954, 'Modello'),
    (2, 167964, 'Numero di pacchi'),
    (2, 20560, 'Serranda di by-pass'),
    (2, 20562, 'Serranda di by-pass a lato del pacco'),
    (5, 994300, 'Serranda di ricircolo tra l''aria espulsa e l''aria esterna:'),
    (2, 994301, 'Pacco piastre'),
    (2, 994302, 'Temperatura a valle del pacco (°C)'),
    (2, 994303, 'Potenza scambiata (kW)'),
    (2, 994304, 'Efficienza (%)'),
    (2, 994305, 'Efficienza corretta (%)'),
    (2, 994306, 'Dimensioni del pacco (mm)'),
    (2, 994307, 'Tipo di piastra'),
    (2, 994308, 'Condensa (kg/h)'),
    (2, 994309, 'Temperatura minima delle piastre (°C)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 100280, 'Levypaketin materiaali: (V1)'),
    (2, 98175, 'kuvioitu vastavirta-alumiini'),
    (2, 98400, 'Ohitus pellillä'),
    (2, 98401, 'Ohitus pellillä paketin vieressä'),
    (2, 102420, 'Kondenssivesiallas ruostumatonta terästä'),
    (2, 102430, 'Kondenssivesiallas poistoilman puolella'),
    (2, 12080, 'Levyjen reunojen vahvistettu tiivistys'),
    (2, 65801, 'Ristivirtalevylämmönsiirrin'),
    (2, 65802, 'Vastavirtalevylämmönsiirrin'),
    (2, 65898, 'Levyväli: '),
    (2, 11561, 'Etu- ja ohituspeltien säätö'),
    (2, 167944, 'Levylämmönsiirrinpaketti'),
    (2, 167954, 'Malli'),
    (2, 167964, 'Pakettien lukumäärä'),
    (2, 20560, 'Ohituspelti'),
    (2, 20562, 'Ohituspelti paketin vieressä'),
    (5, 994300, 'Kierrätyspelti poisto- ja ulkoilman välissä:'),
    (2, 994301, 'Levypaketti'),
    (2, 994302, 'Lämpötila paketin jälkeen (°C)'),
    (2, 994303, 'Siirretty teho (kW)'),
    (2, 994304, 'Hyötysuhde (%)'),
    (2, 994305, 'Korjattu hyötysuhde (%)'),
    (2, 994306, 'Paketin mitat (mm)'),
    (2, 994307, 'Levytyyppi'),
    (2, 994308, 'Kondenssivesi (kg/h)'),
    (2, 994309, 'Levyjen alin lämpötila (°C)');

-- The damper values' second texts, as the plate's paragraph prints them.
UPDATE "English" SET DESCR2 = 'a damper of aluminium aerofoil blades' WHERE IDDESCR = 510589;
UPDATE "English" SET DESCR2 = 'an open connection without damper' WHERE IDDESCR = 510588;
UPDATE "English" SET DESCR2 = 'an opening with a grille' WHERE IDDESCR = 510590;
UPDATE "English" SET DESCR2 = ', driven by an actuator' WHERE IDDESCR IN (510405, 510407);
UPDATE "English" SET DESCR2 = ', adjusted by hand' WHERE IDDESCR = 510408;
UPDATE "English" SET DESCR2 = 'opposed aluminium aerofoil blades' WHERE IDDESCR = 510655;
UPDATE "Italiano" SET DESCR2 = 'una serranda ad alette in alluminio a profilo alare' WHERE IDDESCR = 510589;
UPDATE "Italiano" SET DESCR2 = 'un collegamento aperto senza serranda' WHERE IDDESCR = 510588;
UPDATE "Italiano" SET DESCR2 = 'un''apertura con griglia' WHERE IDDESCR = 510590;
UPDATE "Italiano" SET DESCR2 = ', comandata da servomotore' WHERE IDDESCR IN (510405, 510407);
UPDATE "Italiano" SET DESCR2 = ', regolata manualmente' WHERE IDDESCR = 510408;
UPDATE "Italiano" SET DESCR2 = 'alette contrapposte in alluminio a profilo alare' WHERE IDDESCR = 510655;
UPDATE "Finnish" SET DESCR2 = 'alumiinisiivekkeinen pelti' WHERE IDDESCR = 510589;
UPDATE "Finnish" SET DESCR2 = 'avoin liitäntä ilman peltiä' WHERE IDDESCR = 510588;
UPDATE "Finnish" SET DESCR2 = 'aukko säleiköllä' WHERE IDDESCR = 510590;
UPDATE "Finnish" SET DESCR2 = ', toimilaitteella ohjattu' WHERE IDDESCR IN (510405, 510407);
UPDATE "Finnish" SET DESCR2 = ', käsin säädettävä' WHERE IDDESCR = 510408;
UPDATE "Finnish" SET DESCR2 = 'vastakkain kääntyvät alumiinisiivekkeet' WHERE IDDESCR = 510655;
