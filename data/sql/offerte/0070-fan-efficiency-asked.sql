-- The motor efficiency class a first-library fan's user asked for (the item of accessory 54):
-- a slow fan's basic class, or a lower class the motor choice fell back to, lasts only as long
-- as the fan that needed it, and a fan chosen again at the same duty gets the same motor. Rows
-- written before this column hold NULL in it: such a fan starts from the class it was stored
-- with, as before.

ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN CLASSEVENT INTEGER;
