-- The frame row of a filter's price detail names the frame option's choice (standard or with
-- clamps), not a material: the data sheet names the material, by the filter kind's own rule, and
-- the two must not contradict each other. Sample texts of our own.

UPDATE "English" SET DESCR = '(standard)' WHERE IDDESCR = 70790;
UPDATE "English" SET DESCR = '(with clamps)' WHERE IDDESCR = 70800;
UPDATE "Italiano" SET DESCR = '(standard)' WHERE IDDESCR = 70790;
UPDATE "Italiano" SET DESCR = '(con morsetti)' WHERE IDDESCR = 70800;
UPDATE "Finnish" SET DESCR = '(vakio)' WHERE IDDESCR = 70790;
UPDATE "Finnish" SET DESCR = '(puristimin)' WHERE IDDESCR = 70800;
