-- A water coil's check page: the values the user typed (what the target is, the target, the fluid
-- inlet temperature, the inlet air, whether the check prints) and what the check gave (met or
-- not, fluid outlet temperature, capacity kcal/h, fluid flow dm3/h, outlet air). Rows written
-- before these columns hold NULL in them: such a coil opens with the check's start values, as
-- before.

ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckMode SMALLINT;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckTarget DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckInput DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckTgin DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckUmgin DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckActive INTEGER;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckDone BOOLEAN;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckResult1 DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckResult2 DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckResult3 DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckTgout DOUBLE PRECISION;
ALTER TABLE SEZIONE_BATTERIE ADD COLUMN CheckUmgout DOUBLE PRECISION;
