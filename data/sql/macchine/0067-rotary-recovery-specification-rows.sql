-- The rotary heat recovery's Word paragraph names its purge sector ([1]) and its speed control
-- ([2]) as chosen, by the second texts of the values (sample data). The row that ends the walk
-- follows them.
UPDATE CAPITOLATO SET ORDINE = 3 WHERE IDSEZIONE = 23 AND REGOLA = 0;
INSERT INTO CAPITOLATO (DOCUMENTO, IDSEZIONE, ORDINE, REGOLA, SEGNAPOSTO, IDACCESSORIO, VALORENESSUNO) VALUES
    ('RotaryHeatExchanger.docx', 23, 1, 2, 1, 273, 0),
    ('RotaryHeatExchanger.docx', 23, 2, 2, 2, 169, 0);
