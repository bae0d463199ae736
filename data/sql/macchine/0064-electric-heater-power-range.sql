-- The electric heater's power range: POTENZAMIN (kW) is the smallest heater a model takes, one
-- 1.5 kW element per stage; POTENZAMAX stays the largest. SAMPLE DATA of our own, not any maker's
-- figures.
ALTER TABLE "BATTERIE ELETTRICHE" ADD COLUMN POTENZAMIN DOUBLE PRECISION;

UPDATE "BATTERIE ELETTRICHE" SET POTENZAMIN = 1.5 * STADIMAX;
