-- The paragraph document of every section type of a unit's Word specification (the files of
-- WordDoc/<print language>/) and the placeholders filled from the section's accessory choices:
-- rule 2 the text of the chosen value, rule 1 the same unless the value means "none". The texts
-- are the second texts (DESCR2) of the values' text numbers. Sample data.

INSERT INTO CAPITOLATO (DOCUMENTO, IDSEZIONE, ORDINE, REGOLA, SEGNAPOSTO, IDACCESSORIO, VALORENESSUNO) VALUES
    ('DirectExpansionCoil.docx', 1, 1, 0, 0, 0, 0),
    ('CondenserCoil.docx', 2, 1, 0, 0, 0, 0),
    ('CoolingWaterCoil.docx', 3, 1, 0, 0, 0, 0),
    ('HeatingWaterCoil.docx', 4, 1, 0, 0, 0, 0),
    ('ElectricHeater.docx', 5, 1, 0, 0, 0, 0),
    ('MixingChamber.docx', 6, 1, 2, 1, 250, 0),
    ('MixingChamberTwoDampers.docx', 7, 1, 2, 1, 250, 0),
    ('MixingChamberThreeDampers.docx', 8, 1, 2, 1, 41, 0),
    ('ActivatedCarbonFilter.docx', 9, 1, 0, 0, 0, 0),
    ('PanelFilter.docx', 10, 1, 0, 0, 0, 0),
    ('BagFilter.docx', 11, 1, 2, 1, 252, 0),
    ('PanelAndBagFilter.docx', 12, 1, 2, 1, 252, 0),
    ('AbsoluteFilter.docx', 13, 1, 0, 0, 0, 0),
    ('RollFilter.docx', 14, 1, 0, 0, 0, 0),
    ('MultizoneSection.docx', 15, 1, 0, 0, 0, 0),
    ('EmptySection.docx', 16, 1, 0, 0, 0, 0),
    ('SteamHumidifier.docx', 17, 1, 2, 1, 78, 0),
    ('EvaporativePackHumidifier.docx', 18, 1, 0, 0, 0, 0),
    ('SprayNozzleHumidifier.docx', 19, 1, 0, 0, 0, 0),
    ('Silencer.docx', 20, 1, 0, 0, 0, 0),
    ('Fan.docx', 21, 1, 2, 1, 298, 0),
    ('Fan.docx', 21, 2, 1, 2, 296, 820),
    ('PlateHeatExchanger.docx', 22, 1, 0, 0, 0, 0),
    ('RotaryHeatExchanger.docx', 23, 1, 0, 0, 0, 0),
    ('Plenum.docx', 24, 1, 0, 0, 0, 0),
    ('Junction.docx', 25, 1, 0, 0, 0, 0),
    ('InspectionSection.docx', 26, 1, 0, 0, 0, 0),
    ('RunAroundCoil.docx', 29, 1, 0, 0, 0, 0),
    ('UvLamp.docx', 32, 1, 0, 0, 0, 0);
