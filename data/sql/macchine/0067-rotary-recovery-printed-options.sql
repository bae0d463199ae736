-- The wheel's data sheet has a line for its rotor type and one for its speed control: they print
-- the chosen value also when it is the default one (sample data).
UPDATE ACCESSORI_PER_SEZIONE SET PRINTALWAYS = TRUE WHERE IDSEZIONE = 23 AND IDACCESSORIO IN (169, 254);
