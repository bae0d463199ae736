-- What a rating or a selection gave beside its stored figures, kept so that a unit opened again
-- shows and prints it as it was: the text number of a coil's rating remark (0 none); a plate
-- pack's dry thermal efficiency and the efficiency corrected for the pack (%), its number of
-- packs, its condensate (kg/h), its lowest plate temperature (°C), its plate spacing (mm) and
-- the text number of its bypass coefficient (0 none). Rows written before these columns hold
-- NULL: such a coil opens without a remark and such a plate without these figures, as before.

ALTER TABLE SEZIONE_BATTERIE ADD COLUMN RatingWarning INTEGER;
ALTER TABLE SEZIONE_BATTERIECOND ADD COLUMN RatingWarning INTEGER;
ALTER TABLE SEZIONE_BATTERIEEVAP ADD COLUMN RatingWarning INTEGER;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN DryEfficiency DOUBLE PRECISION;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN CorrectedEfficiency DOUBLE PRECISION;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN PackCount INTEGER;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN CondensateKgH DOUBLE PRECISION;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN LowestPlateTemp DOUBLE PRECISION;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN PlateSpacing DOUBLE PRECISION;
ALTER TABLE SEZIONE_RECUP_STATICO ADD COLUMN BypassText INTEGER;
