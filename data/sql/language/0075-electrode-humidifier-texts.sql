-- The steam humidifier's first variant (209) is the electrode steam humidifier, as its accessory
-- value and the Word paragraph name it: its printed lines describe its own generator and the
-- steam it gives, not lances fed from a steam supply; the distributors' material has a line of its
-- own on the data sheet. Sample texts of our own.
UPDATE "English" SET DESCR = 'Electrode steam humidifier with distribution lances' WHERE IDDESCR = 102230;
UPDATE "Italiano" SET DESCR = 'Umidificatore a vapore a elettrodi con lance di distribuzione' WHERE IDDESCR = 102230;
UPDATE "Finnish" SET DESCR = 'Elektrodihöyrykostutin jakoputkilla' WHERE IDDESCR = 102230;
UPDATE "English" SET DESCR = 'Electrode steam generator of (V1) kg/h, distribution lances (V2)' WHERE IDDESCR = 101070;
UPDATE "Italiano" SET DESCR = 'Generatore a elettrodi da (V1) kg/h, lance (V2)' WHERE IDDESCR = 101070;
UPDATE "Finnish" SET DESCR = 'Elektrodihöyrykehitin (V1) kg/h, jakoputket (V2)' WHERE IDDESCR = 101070;
