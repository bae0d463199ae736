-- The pressure a fan section's fan was searched at (Pa: the air path's drop, the useful static
-- pressure and the extra pressure), beside the operating point of its chosen fan. A unit opened
-- again tells a duty that changed since the fan was chosen from a fan the catalogue no longer
-- holds. Rows written before this column hold NULL in it: their duty is told by the fan's own
-- total pressure, where the search still lists the fan.

ALTER TABLE SEZIONE_VENTILATORI ADD COLUMN PRESSIONERICHVENT DOUBLE PRECISION;
