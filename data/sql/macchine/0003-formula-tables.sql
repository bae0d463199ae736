-- Catalogue tables that the formula functions TMTABLE and GETSEZDATO read. SAMPLE DATA: the rows
-- are our own figures for trying the program, not any maker's published times or areas.

-- Work time curve of a component per work cycle: the times TMIN, TMED, TMAX in minutes at the
-- sizes VMIN, VMED, VMAX, joined by straight lines and held at the ends.
CREATE TABLE "TEMPI COMPONENTI" (
    IDTEMPO AUTONUMBER,
    CODICE VARCHAR(30),
    IDCC INTEGER,
    VMIN DOUBLE PRECISION,
    TMIN DOUBLE PRECISION,
    VMED DOUBLE PRECISION,
    TMED DOUBLE PRECISION,
    VMAX DOUBLE PRECISION,
    TMAX DOUBLE PRECISION
);

-- Assembly time (minutes) and sheet-metal area (m2) of a section type by casing size: the first
-- row whose BASE and ALTEZZA hold the section's.
CREATE TABLE DATISEZIONI (
    IDDATO AUTONUMBER,
    IDSEZIONE INTEGER,
    BASE DOUBLE PRECISION,
    ALTEZZA DOUBLE PRECISION,
    TEMPOMONTAGGIO DOUBLE PRECISION,
    MQCARPENTERIA DOUBLE PRECISION
);

INSERT INTO "TEMPI COMPONENTI" (IDTEMPO, CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX) VALUES
    (1, 'PANNELLO', 1, 500, 6, 1500, 10, 3000, 18),
    (2, 'PANNELLO', 2, 500, 3, 1500, 5, 3000, 8),
    (3, 'OMEGA', 1, 500, 2, 1500, 4, 3000, 7),
    (4, 'OMEGA', 2, 500, 1, 1500, 2, 3000, 3),
    (5, 'PORTA', 1, 400, 15, 600, 20, 1000, 30),
    (6, 'BASAMENTO', 3, 1000, 20, 2500, 35, 5000, 60);

INSERT INTO DATISEZIONI (IDDATO, IDSEZIONE, BASE, ALTEZZA, TEMPOMONTAGGIO, MQCARPENTERIA) VALUES
    (1, 21, 1000, 1000, 90, 2.4),
    (2, 21, 1500, 1500, 120, 3.6),
    (3, 21, 2500, 2500, 180, 5.8),
    (4, 3, 1000, 1000, 45, 1.2),
    (5, 3, 1500, 1500, 60, 1.8),
    (6, 3, 2500, 2500, 85, 2.9);
