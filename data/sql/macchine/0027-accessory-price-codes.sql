-- Price codes of the sample accessory values (sample data of our own). A code names an article of
-- PREZZI; "-1" is a value that adds no article; a code beginning with "=" is a formula whose value
-- is the price. Kinds that choose the section's own variant (227 the damper drawing, 298 the fan
-- supply, 78 the humidifier) keep no code: the section kinds price those themselves.

-- mixing chamber arrangements (250) and the third damper (41)
UPDATE ACCESSORI SET CODPREZZO = 'SERRPOST' WHERE IDVALACCESSORIO = 62;
UPDATE ACCESSORI SET CODPREZZO = 'SERRTOP' WHERE IDVALACCESSORIO IN (473, 93);
UPDATE ACCESSORI SET CODPREZZO = '-1' WHERE IDVALACCESSORIO = 661;
UPDATE ACCESSORI SET CODPREZZO = 'SERRLAT' WHERE IDVALACCESSORIO IN (662, 94);
UPDATE ACCESSORI SET CODPREZZO = 'SERRFRONT' WHERE IDVALACCESSORIO = 229;

-- bag filter classes (252): the bags by the unit's face area, 24 (F7) and 16 (M5) per m²
UPDATE ACCESSORI SET CODPREZZO = '=@BASE@*@ALT@/1000000*24' WHERE IDVALACCESSORIO = 843;
UPDATE ACCESSORI SET CODPREZZO = '=@BASE@*@ALT@/1000000*16' WHERE IDVALACCESSORIO = 668;

-- the fan's inlet diaphragm (296): 819 with it, 820 without
UPDATE ACCESSORI SET CODPREZZO = 'DIAFRAMMA' WHERE IDVALACCESSORIO = 819;
UPDATE ACCESSORI SET CODPREZZO = '-1' WHERE IDVALACCESSORIO = 820;
