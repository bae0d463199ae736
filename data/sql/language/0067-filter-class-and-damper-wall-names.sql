-- Sample value names that said something else than what their values do: bag class 15 is F9 and
-- 16 is F7 (the printed class and the efficiency codes say so); 843 and 668 are bag lengths, not
-- classes; the cell and bag class 26 is F6, 28 F7 and 865 F8; the mixing chamber's damper wall
-- (kind 250) is 661 at the front, 62 and 473 on the two side walls and 662 on the top.
UPDATE "English" SET DESCR = 'Bag filter F9 (sample)' WHERE IDDESCR = 510015;
UPDATE "English" SET DESCR = 'Bag filter F7 (sample)' WHERE IDDESCR = 510016;
UPDATE "English" SET DESCR = 'Long bags (sample)', DESCR2 = 'long bags' WHERE IDDESCR = 510843;
UPDATE "English" SET DESCR = 'Short bags (sample)', DESCR2 = 'short bags' WHERE IDDESCR = 510668;
UPDATE "English" SET DESCR = 'Cell and bag filter F8 (sample)' WHERE IDDESCR = 510865;
UPDATE "English" SET DESCR = 'F9 bag filter' WHERE IDDESCR = 16505;
UPDATE "English" SET DESCR = 'F9 bag filter, 600 mm bags' WHERE IDDESCR = 16506;
UPDATE "English" SET DESCR = 'F9 bag filter, short bags' WHERE IDDESCR = 16507;
UPDATE "English" SET DESCR = 'F7 bag filter' WHERE IDDESCR = 16508;
UPDATE "English" SET DESCR = 'F7 bag filter, 600 mm bags' WHERE IDDESCR = 16509;
UPDATE "English" SET DESCR = 'F7 bag filter, long bags' WHERE IDDESCR = 16510;
UPDATE "English" SET DESCR = 'F7 bag filter, 635 mm bags' WHERE IDDESCR = 16511;
UPDATE "English" SET DESCR = 'F7 bag filter, 380 mm bags' WHERE IDDESCR = 16512;
UPDATE "English" SET DESCR = 'Cell and bag filter G4 + F6' WHERE IDDESCR = 16515;
UPDATE "English" SET DESCR = 'Cell and bag filter G4 + F7' WHERE IDDESCR = 16516;
UPDATE "English" SET DESCR = 'Cell and bag filter G4 + F8' WHERE IDDESCR = 16517;
UPDATE "English" SET DESCR = 'Damper on the side wall (sample)', DESCR2 = 'outdoor air damper on the side wall' WHERE IDDESCR = 510062;
UPDATE "English" SET DESCR = 'Damper on the opposite side wall (sample)', DESCR2 = 'outdoor air damper on the opposite side wall' WHERE IDDESCR = 510473;
UPDATE "English" SET DESCR = 'Damper at the front (sample)', DESCR2 = 'damper at the front' WHERE IDDESCR = 510661;
UPDATE "English" SET DESCR = 'Damper on the top (sample)', DESCR2 = 'damper on the top' WHERE IDDESCR = 510662;

UPDATE "Italiano" SET DESCR = 'Filtro a tasche F9 (esempio)' WHERE IDDESCR = 510015;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F7 (esempio)' WHERE IDDESCR = 510016;
UPDATE "Italiano" SET DESCR = 'Tasche lunghe (esempio)', DESCR2 = 'tasche lunghe' WHERE IDDESCR = 510843;
UPDATE "Italiano" SET DESCR = 'Tasche corte (esempio)', DESCR2 = 'tasche corte' WHERE IDDESCR = 510668;
UPDATE "Italiano" SET DESCR = 'Filtro a celle e tasche F8 (esempio)' WHERE IDDESCR = 510865;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F9' WHERE IDDESCR = 16505;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F9, tasche da 600 mm' WHERE IDDESCR = 16506;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F9, tasche corte' WHERE IDDESCR = 16507;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F7' WHERE IDDESCR = 16508;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F7, tasche da 600 mm' WHERE IDDESCR = 16509;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F7, tasche lunghe' WHERE IDDESCR = 16510;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F7, tasche da 635 mm' WHERE IDDESCR = 16511;
UPDATE "Italiano" SET DESCR = 'Filtro a tasche F7, tasche da 380 mm' WHERE IDDESCR = 16512;
UPDATE "Italiano" SET DESCR = 'Filtro a celle e a tasche G4 + F6' WHERE IDDESCR = 16515;
UPDATE "Italiano" SET DESCR = 'Filtro a celle e a tasche G4 + F7' WHERE IDDESCR = 16516;
UPDATE "Italiano" SET DESCR = 'Filtro a celle e a tasche G4 + F8' WHERE IDDESCR = 16517;
UPDATE "Italiano" SET DESCR = 'Serranda sulla parete laterale (esempio)', DESCR2 = 'serranda aria esterna sulla parete laterale' WHERE IDDESCR = 510062;
UPDATE "Italiano" SET DESCR = 'Serranda sulla parete laterale opposta (esempio)', DESCR2 = 'serranda aria esterna sulla parete laterale opposta' WHERE IDDESCR = 510473;
UPDATE "Italiano" SET DESCR = 'Serranda frontale (esempio)', DESCR2 = 'serranda frontale' WHERE IDDESCR = 510661;
UPDATE "Italiano" SET DESCR = 'Serranda superiore (esempio)', DESCR2 = 'serranda superiore' WHERE IDDESCR = 510662;

UPDATE "Finnish" SET DESCR = 'Pussisuodatin F9 (esimerkki)' WHERE IDDESCR = 510015;
UPDATE "Finnish" SET DESCR = 'Pussisuodatin F7 (esimerkki)' WHERE IDDESCR = 510016;
UPDATE "Finnish" SET DESCR = 'Pitkät pussit (esimerkki)', DESCR2 = 'pitkät pussit' WHERE IDDESCR = 510843;
UPDATE "Finnish" SET DESCR = 'Lyhyet pussit (esimerkki)', DESCR2 = 'lyhyet pussit' WHERE IDDESCR = 510668;
UPDATE "Finnish" SET DESCR = 'Kasetti- ja pussisuodatin F8 (esimerkki)' WHERE IDDESCR = 510865;
UPDATE "Finnish" SET DESCR = 'F9-pussisuodatin' WHERE IDDESCR = 16505;
UPDATE "Finnish" SET DESCR = 'F9-pussisuodatin, 600 mm:n pussit' WHERE IDDESCR = 16506;
UPDATE "Finnish" SET DESCR = 'F9-pussisuodatin, lyhyet pussit' WHERE IDDESCR = 16507;
UPDATE "Finnish" SET DESCR = 'F7-pussisuodatin' WHERE IDDESCR = 16508;
UPDATE "Finnish" SET DESCR = 'F7-pussisuodatin, 600 mm:n pussit' WHERE IDDESCR = 16509;
UPDATE "Finnish" SET DESCR = 'F7-pussisuodatin, pitkät pussit' WHERE IDDESCR = 16510;
UPDATE "Finnish" SET DESCR = 'F7-pussisuodatin, 635 mm:n pussit' WHERE IDDESCR = 16511;
UPDATE "Finnish" SET DESCR = 'F7-pussisuodatin, 380 mm:n pussit' WHERE IDDESCR = 16512;
UPDATE "Finnish" SET DESCR = 'Kenno- ja pussisuodatin G4 + F6' WHERE IDDESCR = 16515;
UPDATE "Finnish" SET DESCR = 'Kenno- ja pussisuodatin G4 + F7' WHERE IDDESCR = 16516;
UPDATE "Finnish" SET DESCR = 'Kenno- ja pussisuodatin G4 + F8' WHERE IDDESCR = 16517;
UPDATE "Finnish" SET DESCR = 'Pelti sivuseinässä (esimerkki)', DESCR2 = 'ulkoilmapelti sivuseinässä' WHERE IDDESCR = 510062;
UPDATE "Finnish" SET DESCR = 'Pelti vastakkaisessa sivuseinässä (esimerkki)', DESCR2 = 'ulkoilmapelti vastakkaisessa sivuseinässä' WHERE IDDESCR = 510473;
UPDATE "Finnish" SET DESCR = 'Pelti edessä (esimerkki)', DESCR2 = 'pelti edessä' WHERE IDDESCR = 510661;
UPDATE "Finnish" SET DESCR = 'Pelti päällä (esimerkki)', DESCR2 = 'pelti päällä' WHERE IDDESCR = 510662;
