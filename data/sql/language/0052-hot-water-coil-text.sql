-- The section name of the heating water coil, which the palette's tooltip and the section pane
-- show beside the chilled-water coil.
UPDATE "English" SET DESCR = 'Hot-water coil' WHERE IDDESCR = 10230;
UPDATE "Italiano" SET DESCR = 'Batteria ad acqua calda' WHERE IDDESCR = 10230;
UPDATE "Finnish" SET DESCR = 'Lämmitysvesipatteri' WHERE IDDESCR = 10230;
