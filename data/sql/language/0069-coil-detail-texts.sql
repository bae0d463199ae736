-- A coil's price detail in the print language: its flange line and the tubes' material before
-- their wall thickness. Sample texts of our own.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102760, 'Flanges'),
    (2, 102761, 'Tube CU'),
    (2, 102762, 'Tube Fe');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102760, 'Flange'),
    (2, 102761, 'Tubo CU'),
    (2, 102762, 'Tubo Fe');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102760, 'Laipat'),
    (2, 102761, 'Putki CU'),
    (2, 102762, 'Putki Fe');
