-- The pack and the spray-nozzle humidifiers' data sheets have a line for the pump, the droplet
-- separator (material and size) and, on the nozzles, the nozzle type: they print the chosen value
-- also when it is the default one (sample data).
UPDATE ACCESSORI_PER_SEZIONE SET PRINTALWAYS = TRUE WHERE IDSEZIONE = 18 AND IDACCESSORIO IN (66, 68, 207);
UPDATE ACCESSORI_PER_SEZIONE SET PRINTALWAYS = TRUE WHERE IDSEZIONE = 19 AND IDACCESSORIO IN (71, 73, 203, 204);
