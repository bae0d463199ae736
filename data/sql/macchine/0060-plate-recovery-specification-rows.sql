-- The plate heat recovery's Word paragraph fills the marks of its three dampers pass by pass,
-- each pass with the rows of one key and one damper: 55 the outdoor-air damper ([110] its
-- placement, [111] its actuator), 56 the exhaust-air damper ([112], [113] the same), 57 the
-- recirculation damper ([115] the damper, [116] an actuator, [117] adjusted by hand). Sample data.
INSERT INTO CAPITOLATO (DOCUMENTO, IDSEZIONE, ORDINE, REGOLA, SEGNAPOSTO, IDACCESSORIO, VALORENESSUNO) VALUES
    ('PlateHeatExchanger.docx', 55, 1, 2, 110, 221, 0),
    ('PlateHeatExchanger.docx', 55, 2, 1, 111, 157, 406),
    ('PlateHeatExchanger.docx', 56, 1, 2, 112, 221, 0),
    ('PlateHeatExchanger.docx', 56, 2, 1, 113, 157, 406),
    ('PlateHeatExchanger.docx', 57, 1, 2, 115, 121, 0),
    ('PlateHeatExchanger.docx', 57, 2, 1, 116, 158, 408),
    ('PlateHeatExchanger.docx', 57, 3, 1, 117, 158, 407);

-- The plate's symbol in the unit drawing: "stat1", which the section composes its other names
-- from (sample data).
UPDATE SEZIONI SET FILEGEN = 'stat1' WHERE IDSEZIONE = 22;
