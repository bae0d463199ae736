-- The cell and bag filter has no bag length option: its Word paragraph names the bag class
-- (option 11) at [1]. Sample data.
UPDATE CAPITOLATO SET IDACCESSORIO = 11 WHERE IDSEZIONE = 12 AND SEGNAPOSTO = 1;
