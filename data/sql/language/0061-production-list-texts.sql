-- Texts of the production list, the workshop's cut list of a unit's casing: its headings, the
-- module rows, the profile and panel lists, the totals with their loss and the closing count of
-- the casing's corners. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70500, 'base-frame reinforcements'),
    (2, 70510, 'base-frame profiles'),
    (2, 70520, 'base-frame corners'),
    (2, 70650, 'PRODUCTION LIST'),
    (2, 70660, 'Module'),
    (2, 70670, 'Slot'),
    (2, 70680, 'frame profile'),
    (2, 70690, 'omega profile'),
    (2, 70700, 'panel'),
    (2, 70710, 'PROFILE LIST'),
    (2, 70715, 'PANEL LIST'),
    (2, 70716, 'Total corner profile + 5% loss'),
    (2, 70717, 'Total omega profile + 5% loss'),
    (2, 70718, 'metres'),
    (2, 70730, 'corners'),
    (2, 70740, 'division profile'),
    (2, 70750, 'door'),
    (2, 70760, 'Face');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70500, 'rinforzi per basamento'),
    (2, 70510, 'profili per basamento'),
    (2, 70520, 'angolari per basamento'),
    (2, 70650, 'DISTINTA DI PRODUZIONE'),
    (2, 70660, 'Modulo'),
    (2, 70670, 'Posizione'),
    (2, 70680, 'profilo telaio'),
    (2, 70690, 'profilo omega'),
    (2, 70700, 'pannello'),
    (2, 70710, 'DISTINTA PROFILI'),
    (2, 70715, 'DISTINTA PANNELLI'),
    (2, 70716, 'Totale profilo angolare + 5% sfrido'),
    (2, 70717, 'Totale profilo omega + 5% sfrido'),
    (2, 70718, 'metri'),
    (2, 70730, 'angolari'),
    (2, 70740, 'profilo di divisione'),
    (2, 70750, 'porta'),
    (2, 70760, 'Parete');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70500, 'pohjakehyksen vahvikkeet'),
    (2, 70510, 'pohjakehyksen profiilit'),
    (2, 70520, 'pohjakehyksen kulmakappaleet'),
    (2, 70650, 'TUOTANTOLUETTELO'),
    (2, 70660, 'Moduuli'),
    (2, 70670, 'Paikka'),
    (2, 70680, 'runkoprofiili'),
    (2, 70690, 'omegaprofiili'),
    (2, 70700, 'paneeli'),
    (2, 70710, 'PROFIILILUETTELO'),
    (2, 70715, 'PANEELILUETTELO'),
    (2, 70716, 'Kulmaprofiili yhteensä + 5 % hukka'),
    (2, 70717, 'Omegaprofiili yhteensä + 5 % hukka'),
    (2, 70718, 'metriä'),
    (2, 70730, 'kulmakappaletta'),
    (2, 70740, 'jakoprofiili'),
    (2, 70750, 'ovi'),
    (2, 70760, 'Seinä');

-- The closing count of the list is the casing's corners.
UPDATE "English" SET DESCR = 'Corners in all' WHERE IDDESCR = 70719;
UPDATE "Italiano" SET DESCR = 'Totale angolari' WHERE IDDESCR = 70719;
UPDATE "Finnish" SET DESCR = 'Kulmakappaleita yhteensä' WHERE IDDESCR = 70719;
