-- The Word paragraphs name the materials the unit and its sections choose, as the data sheets
-- do: the mixing chambers' sentence of their dampers' frames and blades takes the unit's damper
-- material at "(V1)", and the plate heat recovery's damper values no longer name a material of
-- their own (the paragraph names the unit's). Our own texts and translations.

UPDATE "English" SET DESCR = 'Damper frames and blades of (V1).' WHERE IDDESCR = 103390;
UPDATE "Italiano" SET DESCR = 'Telai e alette delle serrande in (V1).' WHERE IDDESCR = 103390;
UPDATE "Finnish" SET DESCR = 'Peltien kehysten ja lamellien materiaali: (V1).' WHERE IDDESCR = 103390;

UPDATE "English" SET DESCR2 = 'a damper with aerofoil blades' WHERE IDDESCR = 510589;
UPDATE "English" SET DESCR2 = 'opposed aerofoil blades' WHERE IDDESCR = 510655;
UPDATE "Italiano" SET DESCR2 = 'una serranda ad alette a profilo alare' WHERE IDDESCR = 510589;
UPDATE "Italiano" SET DESCR2 = 'alette contrapposte a profilo alare' WHERE IDDESCR = 510655;
UPDATE "Finnish" SET DESCR2 = 'siipiprofiililamellein varustettu pelti' WHERE IDDESCR = 510589;
UPDATE "Finnish" SET DESCR2 = 'vastakkain kääntyvät siipiprofiililamellit' WHERE IDDESCR = 510655;
