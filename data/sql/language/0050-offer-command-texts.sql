-- Texts of the offer and unit commands: the delete-unit question, which the unit's entry and " ?"
-- follow on the next line.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 25130, 'Delete the unit');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 25130, 'Eliminare l''unità');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 25130, 'Poistetaanko kone');
