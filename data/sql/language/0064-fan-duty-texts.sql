-- Texts of a fan duty no fan fits: no pressure to give (the pressure), a pressure or a flow per
-- fan above the range of the fan families (the value, the largest the families take), and no fan
-- of the families reaching the duty (the pressure, the flow per fan).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975210, 'No fan fits a pressure of %1 Pa: a fan has to raise the air''s pressure by more than 0 Pa. Check the external pressures.'),
    (1, 975211, 'No fan fits %1 Pa: that is above the range of the fan families, which reach at most %2 Pa.'),
    (1, 975212, 'No fan fits %1 m³/h per fan: that is above the range of the fan families, which move at most %2 m³/h per fan. Choose more fans.'),
    (1, 975213, 'No fan of the families reaches %1 Pa at %2 m³/h per fan with its sizes and speeds: lower the pressure, or choose another number of fans or another motor technology.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975210, 'Nessun ventilatore adatto a una pressione di %1 Pa: un ventilatore deve aumentare la pressione dell''aria di più di 0 Pa. Controllare le pressioni esterne.'),
    (1, 975211, 'Nessun ventilatore adatto a %1 Pa: la pressione è oltre il campo delle famiglie di ventilatori, che arrivano al massimo a %2 Pa.'),
    (1, 975212, 'Nessun ventilatore adatto a %1 m³/h per ventilatore: la portata è oltre il campo delle famiglie di ventilatori, che muovono al massimo %2 m³/h per ventilatore. Scegliere più ventilatori.'),
    (1, 975213, 'Nessun ventilatore delle famiglie raggiunge %1 Pa con %2 m³/h per ventilatore con le sue grandezze e velocità: ridurre la pressione, o scegliere un altro numero di ventilatori o un''altra tecnologia del motore.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975210, 'Mikään puhallin ei sovi paineelle %1 Pa: puhaltimen on nostettava ilman painetta yli 0 Pa. Tarkista ulkoiset paineet.'),
    (1, 975211, 'Mikään puhallin ei sovi paineelle %1 Pa: se on puhallinsarjojen alueen yläpuolella, ne antavat enintään %2 Pa.'),
    (1, 975212, 'Mikään puhallin ei sovi ilmavirralle %1 m³/h puhallinta kohden: se on puhallinsarjojen alueen yläpuolella, ne siirtävät enintään %2 m³/h puhallinta kohden. Valitse useampia puhaltimia.'),
    (1, 975213, 'Mikään sarjojen puhallin ei saavuta painetta %1 Pa ilmavirralla %2 m³/h puhallinta kohden kooillaan ja nopeuksillaan: pienennä painetta tai valitse toinen puhallinmäärä tai moottoritekniikka.');
