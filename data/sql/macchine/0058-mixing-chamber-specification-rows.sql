-- The Word paragraphs of the two- and three-damper chambers are filled pass by pass, each pass
-- with the rows of one key and one section: a two-damper chamber takes the rows of 6 with the
-- chamber and of 7 with its second damper; a three-damper chamber those of 7 with the chamber,
-- of 77 with its third damper and of 8 with its second. A placeholder filled by one pass is gone
-- for the next, so each pass has placeholders of its own: [1] the chamber's damper (one- and
-- two-damper chambers) or the second damper (three-damper chambers), [2] the second damper's or
-- the three-damper chamber's own place, [3] the third damper's. Sample data.
UPDATE CAPITOLATO SET SEGNAPOSTO = 2, IDACCESSORIO = 41 WHERE IDSEZIONE = 7 AND SEGNAPOSTO = 1;
INSERT INTO CAPITOLATO (DOCUMENTO, IDSEZIONE, ORDINE, REGOLA, SEGNAPOSTO, IDACCESSORIO, VALORENESSUNO) VALUES
    ('MixingChamberThreeDampers.docx', 77, 1, 2, 3, 41, 0);
