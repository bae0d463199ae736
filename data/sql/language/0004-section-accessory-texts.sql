-- Names of the accessory values of the section code's own kinds (texts 510000 + value id).

UPDATE "English" SET DESCR = 'High-pressure water atomiser (sample)' WHERE IDDESCR = 510606;
UPDATE "Italiano" SET DESCR = 'Atomizzatore ad alta pressione (esempio)' WHERE IDDESCR = 510606;

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510607, 'Damper of its own (sample)'),
    (6, 510819, 'Inlet diaphragm (sample)'),
    (6, 510820, 'No inlet diaphragm (sample)'),
    (6, 510093, 'Top damper (sample)'),
    (6, 510094, 'Side damper (sample)'),
    (6, 510229, 'Front damper of a vertical unit (sample)'),
    (6, 510209, 'Electrode steam humidifier (sample)'),
    (6, 510210, 'Resistance steam humidifier (sample)'),
    (6, 510306, 'Steam humidifier with lances (sample)'),
    (6, 510558, 'Compressed-air atomiser (sample)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (6, 510607, 'Serranda propria (esempio)'),
    (6, 510819, 'Boccaglio in aspirazione (esempio)'),
    (6, 510820, 'Senza boccaglio (esempio)'),
    (6, 510093, 'Serranda superiore (esempio)'),
    (6, 510094, 'Serranda laterale (esempio)'),
    (6, 510229, 'Serranda frontale di unita verticale (esempio)'),
    (6, 510209, 'Umidificatore a vapore a elettrodi (esempio)'),
    (6, 510210, 'Umidificatore a vapore a resistenze (esempio)'),
    (6, 510306, 'Umidificatore a vapore con lance (esempio)'),
    (6, 510558, 'Atomizzatore ad aria compressa (esempio)');

UPDATE "Finnish" SET DESCR = (SELECT DESCR FROM "English" WHERE IDDESCR = 510606) WHERE IDDESCR = 510606;
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR, DESCR2)
    SELECT IDGRUPPO, IDDESCR, DESCR, DESCR2 FROM "English"
    WHERE IDDESCR IN (510607, 510819, 510820, 510093, 510094, 510229, 510209, 510210, 510306, 510558);
