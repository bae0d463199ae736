-- A filter typed by hand is priced at the list price typed for one filter set (the formula
-- variable PREZZOFVAR) times the sets the section holds (NSET). Sample data of our own.
UPDATE ACCESSORI SET CODPREZZO = '=@PREZZOFVAR@*@NSET@' WHERE IDVALACCESSORIO IN (752, 753, 845, 866, 868);
