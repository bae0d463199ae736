-- What a fan section's chosen fan is, beside the row of the candidate list it was chosen from:
-- the fan's model code and impeller diameter (mm), its motor's designation and the operating
-- point it was chosen at (air flow m3/h, total pressure Pa). A unit opened again chooses that
-- fan of its search whatever its place in the list. Rows written before these columns hold NULL
-- in them: such a fan is chosen again by its stored row, as before.

ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN CODICEVENT VARCHAR(40);
ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN DIAMETROVENT INTEGER;
ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN MOTOREVENT VARCHAR(60);
ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN PORTATAVENT DOUBLE PRECISION;
ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN PRESSIONEVENT DOUBLE PRECISION;
