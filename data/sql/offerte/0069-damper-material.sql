-- The material of the unit's dampers, chosen with the unit's size: 1 galvanised steel,
-- 2 aluminium, 3 stainless steel AISI 304, 4 AISI 316, 5 painted galvanised steel. Rows written
-- before this column hold NULL and open with galvanised steel, what every unit had until then.

ALTER TABLE OFFERTE_RIGHE ADD COLUMN MATSERRANDE INTEGER;
