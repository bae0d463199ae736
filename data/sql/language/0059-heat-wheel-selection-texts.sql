-- Texts of the heat wheel selection: the warning line under the results when the chosen wheel's
-- dry thermal efficiency is below the 73 % that the ecodesign rules ask of a heat recovery.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 95621, 'Thermal efficiency below 73 %: the unit does not meet the ecodesign requirement');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 95621, 'Rendimento termico inferiore al 73 %: l''unità non soddisfa il requisito ecodesign');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 95621, 'Lämpötilahyötysuhde alle 73 %: kone ei täytä ekosuunnitteluvaatimusta');
