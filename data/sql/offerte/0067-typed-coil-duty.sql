-- A coil's duty as the user typed it (the kind TipoPotenza names: kcal/h, kW, outlet air °C or
-- rows), beside what the rating gave. Rows written before this column hold NULL: such a coil
-- shows the rated value of that kind as its duty, as before.

ALTER TABLE SEZIONE_BATTERIE ADD COLUMN TypedDuty DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIECOND ADD COLUMN TypedDuty DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIEEVAP ADD COLUMN TypedDuty DOUBLE PRECISION;
