-- The panels of the Word specification state the thickness the unit's report prints for the same
-- panel code (1: 23 mm, 2: 50 mm), so that the two documents a customer gets agree (sample texts).
UPDATE "English" SET DESCR = 'double-skin panels 23 mm thick' WHERE IDDESCR = 103240;
UPDATE "English" SET DESCR = 'double-skin panels 50 mm thick' WHERE IDDESCR = 103250;
UPDATE "Italiano" SET DESCR = 'pannelli a doppia parete spessore 23 mm' WHERE IDDESCR = 103240;
UPDATE "Italiano" SET DESCR = 'pannelli a doppia parete spessore 50 mm' WHERE IDDESCR = 103250;
UPDATE "Finnish" SET DESCR = 'kaksoislevypaneelit, paksuus 23 mm' WHERE IDDESCR = 103240;
UPDATE "Finnish" SET DESCR = 'kaksoislevypaneelit, paksuus 50 mm' WHERE IDDESCR = 103250;
