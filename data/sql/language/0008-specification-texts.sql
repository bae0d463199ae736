-- Texts of a unit's Word specification. The frame and panel texts name the sizes that the unit's
-- profile series (1: 40 mm, 2: 50 mm) and panel code (1: 50 mm, 2: 100 mm) stand for. The
-- accessory values that the specification rows name get their specification wording as second
-- text (DESCR2); 820, the fan's "no inlet diaphragm", writes nothing.

UPDATE "English" SET DESCR = 'aluminium profile frame, 40 mm series' WHERE IDDESCR = 103100;
UPDATE "English" SET DESCR = 'aluminium profile frame, 50 mm series' WHERE IDDESCR = 103110;
UPDATE "English" SET DESCR = 'double-skin panels 50 mm thick' WHERE IDDESCR = 103240;
UPDATE "English" SET DESCR = 'double-skin panels 100 mm thick' WHERE IDDESCR = 103250;
UPDATE "English" SET DESCR = 'with thermal break' WHERE IDDESCR = 103300;

UPDATE "Italiano" SET DESCR = 'telaio in profilati di alluminio, serie 40 mm' WHERE IDDESCR = 103100;
UPDATE "Italiano" SET DESCR = 'telaio in profilati di alluminio, serie 50 mm' WHERE IDDESCR = 103110;
UPDATE "Italiano" SET DESCR = 'pannelli a doppia parete spessore 50 mm' WHERE IDDESCR = 103240;
UPDATE "Italiano" SET DESCR = 'pannelli a doppia parete spessore 100 mm' WHERE IDDESCR = 103250;
UPDATE "Italiano" SET DESCR = 'a taglio termico' WHERE IDDESCR = 103300;

UPDATE "English" SET DESCR2 = 'outdoor air damper at the back' WHERE IDDESCR = 510062;
UPDATE "English" SET DESCR2 = 'outdoor air damper on the top' WHERE IDDESCR = 510473;
UPDATE "English" SET DESCR2 = 'without dampers' WHERE IDDESCR = 510661;
UPDATE "English" SET DESCR2 = 'damper on the side' WHERE IDDESCR = 510662;
UPDATE "English" SET DESCR2 = 'the third damper on the top' WHERE IDDESCR = 510093;
UPDATE "English" SET DESCR2 = 'the third damper on the side' WHERE IDDESCR = 510094;
UPDATE "English" SET DESCR2 = 'the third damper at the front of a vertical unit' WHERE IDDESCR = 510229;
UPDATE "English" SET DESCR2 = 'filter class F7' WHERE IDDESCR = 510843;
UPDATE "English" SET DESCR2 = 'filter class M5' WHERE IDDESCR = 510668;
UPDATE "English" SET DESCR2 = 'an electrode steam generator' WHERE IDDESCR = 510209;
UPDATE "English" SET DESCR2 = 'a resistance steam generator' WHERE IDDESCR = 510210;
UPDATE "English" SET DESCR2 = 'steam of the building''s network through lances' WHERE IDDESCR = 510306;
UPDATE "English" SET DESCR2 = 'compressed-air atomisers' WHERE IDDESCR = 510558;
UPDATE "English" SET DESCR2 = 'high-pressure water atomisers' WHERE IDDESCR = 510606;
UPDATE "English" SET DESCR2 = 'Complete fan section' WHERE IDDESCR = 510829;
UPDATE "English" SET DESCR2 = 'Fan supplied as a component, installed by others' WHERE IDDESCR = 510828;
UPDATE "English" SET DESCR2 = 'The fan inlet has a diaphragm for measuring the air flow.' WHERE IDDESCR = 510819;

UPDATE "Italiano" SET DESCR2 = 'serranda aria esterna posteriore' WHERE IDDESCR = 510062;
UPDATE "Italiano" SET DESCR2 = 'serranda aria esterna superiore' WHERE IDDESCR = 510473;
UPDATE "Italiano" SET DESCR2 = 'senza serrande' WHERE IDDESCR = 510661;
UPDATE "Italiano" SET DESCR2 = 'serranda laterale' WHERE IDDESCR = 510662;
UPDATE "Italiano" SET DESCR2 = 'la terza serranda in alto' WHERE IDDESCR = 510093;
UPDATE "Italiano" SET DESCR2 = 'la terza serranda sul lato' WHERE IDDESCR = 510094;
UPDATE "Italiano" SET DESCR2 = 'la terza serranda sul fronte di un''unità verticale' WHERE IDDESCR = 510229;
UPDATE "Italiano" SET DESCR2 = 'classe di filtrazione F7' WHERE IDDESCR = 510843;
UPDATE "Italiano" SET DESCR2 = 'classe di filtrazione M5' WHERE IDDESCR = 510668;
UPDATE "Italiano" SET DESCR2 = 'un generatore di vapore a elettrodi' WHERE IDDESCR = 510209;
UPDATE "Italiano" SET DESCR2 = 'un generatore di vapore a resistenze' WHERE IDDESCR = 510210;
UPDATE "Italiano" SET DESCR2 = 'vapore di rete distribuito da lance' WHERE IDDESCR = 510306;
UPDATE "Italiano" SET DESCR2 = 'atomizzatori ad aria compressa' WHERE IDDESCR = 510558;
UPDATE "Italiano" SET DESCR2 = 'atomizzatori d''acqua ad alta pressione' WHERE IDDESCR = 510606;
UPDATE "Italiano" SET DESCR2 = 'Sezione ventilante completa' WHERE IDDESCR = 510829;
UPDATE "Italiano" SET DESCR2 = 'Ventilatore fornito come componente, installato da altri' WHERE IDDESCR = 510828;
UPDATE "Italiano" SET DESCR2 = 'L''aspirazione del ventilatore ha un boccaglio per la misura della portata.' WHERE IDDESCR = 510819;

UPDATE "Finnish" SET
    DESCR = (SELECT DESCR FROM "English" WHERE "English".IDDESCR = "Finnish".IDDESCR),
    DESCR2 = (SELECT DESCR2 FROM "English" WHERE "English".IDDESCR = "Finnish".IDDESCR)
    WHERE IDDESCR IN (103100, 103110, 103240, 103250, 103300, 510062, 510473, 510661, 510662, 510093,
                      510094, 510229, 510843, 510668, 510209, 510210, 510306, 510558, 510606, 510829,
                      510828, 510819);
