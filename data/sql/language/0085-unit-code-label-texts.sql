-- The report labels the unit's reference and its code apart, in the words of the Word
-- specification's "Unit code" line: Finnish names the reference "Koneen viite" (as the offer's
-- forms do) and the code "Koneen koodi", Italian the code "Codice unità". Our own translations.

UPDATE "Finnish" SET DESCR = 'Koneen viite' WHERE IDDESCR = 994108;
UPDATE "Finnish" SET DESCR = 'Koneen koodi' WHERE IDDESCR = 90080;
UPDATE "Italiano" SET DESCR = 'Codice unità' WHERE IDDESCR = 90080;
