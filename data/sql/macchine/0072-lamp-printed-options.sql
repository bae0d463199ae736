-- The UV lamp's data sheet has a line for its lamps and one for its door safety switch: they
-- print the chosen value also when it is the default one (sample data).
UPDATE ACCESSORI_PER_SEZIONE SET PRINTALWAYS = TRUE WHERE IDSEZIONE = 32 AND IDACCESSORIO IN (310, 311);
