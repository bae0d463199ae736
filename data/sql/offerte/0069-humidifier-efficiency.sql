-- The humidification efficiency of a humidifier, %: the spray nozzles take theirs as typed on
-- their form. Rows written before this column hold NULL in it: such a section opens with the
-- start value, as before.

ALTER TABLE SEZIONE_UMIDVAPORE ADD COLUMN rendimento DOUBLE PRECISION;
