-- The run-around pair's own efficiency is the dry thermal efficiency at balanced flows (5 and 25 °C,
-- as the ecodesign rules rate it); the coils' efficiencies are temperature efficiencies at the
-- design air, the exhaust coil's wet. The captions say which is which. Our own sample texts.

UPDATE "English" SET DESCR = 'Temperature efficiency (%)' WHERE IDDESCR = 147075;
UPDATE "English" SET DESCR = 'Dry efficiency EN 308 (%)' WHERE IDDESCR = 147892;
UPDATE "English" SET DESCR = 'Dry efficiency of the pair, EN 308 (fraction)' WHERE IDDESCR = 975625;

UPDATE "Italiano" SET DESCR = 'Efficienza di temperatura (%)' WHERE IDDESCR = 147075;
UPDATE "Italiano" SET DESCR = 'Eff. a secco EN 308 (%)' WHERE IDDESCR = 147892;
UPDATE "Italiano" SET DESCR = 'Efficienza a secco della coppia, EN 308 (frazione)' WHERE IDDESCR = 975625;

UPDATE "Finnish" SET DESCR = 'Lämpötilahyötysuhde (%)' WHERE IDDESCR = 147075;
UPDATE "Finnish" SET DESCR = 'Kuiva hyötys. EN 308 (%)' WHERE IDDESCR = 147892;
UPDATE "Finnish" SET DESCR = 'Parin kuiva hyötysuhde, EN 308 (osuus)' WHERE IDDESCR = 975625;
