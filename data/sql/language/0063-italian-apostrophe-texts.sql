-- Italian texts that were stored without their apostrophes; databases made before the fix get
-- them here.
UPDATE "Italiano" SET DESCR = 'Totale dell''offerta' WHERE IDDESCR = 167120;
UPDATE "Italiano" SET DESCR = 'Il totale dell''offerta è riportato sotto.' WHERE IDDESCR = 167150;
UPDATE "Italiano" SET DESCR = 'Classe di tenuta dell''involucro' WHERE IDDESCR = 102410;
UPDATE "Italiano" SET DESCR = 'Ruota nell''involucro dell''unità (esempio)' WHERE IDDESCR = 510719;
