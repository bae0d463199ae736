-- The tab of a heat recovery section's damper page; the grids over its three dampers take the
-- damper titles of the mixing chamber's tabs.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15050, 'Dampers');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15050, 'Serrande');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 15050, 'Pellit');
