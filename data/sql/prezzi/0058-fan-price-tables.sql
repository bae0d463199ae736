-- Fan prices of the fans priced apart from the impeller-diameter rows. SAMPLE DATA of our own
-- (EUR), not any maker's.
--
-- [PREZZI VENTILATORI NICOTRA] has the columns of [PREZZI VENTILATORI], read by position: 2 TE,
-- 3 NPL (class 1), 4 NPL class 2, 5 NPA under 710 mm, 6 NPA from 710 mm; it prices the fans of
-- an offer stored with the maker code -999, which no part of the program sets any more.
CREATE TABLE "PREZZI VENTILATORI NICOTRA" (
    DIAMETRO INTEGER,
    PREZZOTE NUMERIC(19,4),
    PREZZONPL NUMERIC(19,4),
    PREZZONPL2 NUMERIC(19,4),
    PREZZONPA NUMERIC(19,4),
    PREZZONPA710 NUMERIC(19,4),
    CODICEAT VARCHAR(30)
);

INSERT INTO "PREZZI VENTILATORI NICOTRA" (DIAMETRO, PREZZOTE, PREZZONPL, PREZZONPL2, PREZZONPA, PREZZONPA710, CODICEAT) VALUES
    (400, 410.0, 480.0, 555.0, 630.0, 705.0, 'SMP-NIC-400'),
    (450, 460.0, 540.0, 625.0, 710.0, 795.0, 'SMP-NIC-450'),
    (500, 515.0, 605.0, 700.0, 790.0, 880.0, 'SMP-NIC-500');

-- The 710 mm type "T" fans, kept under 711 mm, and two fans priced by their article code.
INSERT INTO "PREZZI VENTILATORI" (DIAMETRO, PREZZOTE, PREZZONPL, PREZZONPL2, PREZZONPA, PREZZONPA710, CODICEAT) VALUES
    (711, 1290.0, 1290.0, 1290.0, 1290.0, 1290.0, 'SMP-FAN-711'),
    (NULL, 345.0, 345.0, 345.0, 345.0, 345.0, 'AT 15-15'),
    (NULL, 512.0, 512.0, 512.0, 512.0, 512.0, 'AT 18-18 O''R');
