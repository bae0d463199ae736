-- The unit drawing's context menu: the command that takes a section back from the top of the
-- unit to the bottom row.
UPDATE "English" SET DESCR = 'Move to bottom' WHERE IDDESCR = 915301;
UPDATE "Italiano" SET DESCR = 'Sposta in basso' WHERE IDDESCR = 915301;
UPDATE "Finnish" SET DESCR = 'Siirrä alariviin' WHERE IDDESCR = 915301;
