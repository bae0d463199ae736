-- Choosing the complete fan section again frees the inlet diaphragm that the bare fan component
-- locks. Sample data.
UPDATE ACCESSORI SET ABILITA = '296' WHERE IDVALACCESSORIO = 829;
