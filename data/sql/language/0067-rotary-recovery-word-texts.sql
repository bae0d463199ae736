-- The rotary heat recovery's wording in its Word paragraph: the purge sector and the speed control
-- as second texts of their values (sample texts).
UPDATE "English" SET DESCR2 = 'without a purge sector' WHERE IDDESCR = 510768;
UPDATE "English" SET DESCR2 = 'with a purge sector' WHERE IDDESCR = 510769;
UPDATE "English" SET DESCR2 = 'The wheel turns at a constant speed.' WHERE IDDESCR = 510456;
UPDATE "English" SET DESCR2 = 'A speed controller sets the speed of the wheel.' WHERE IDDESCR = 510455;

UPDATE "Italiano" SET DESCR2 = 'senza settore di lavaggio' WHERE IDDESCR = 510768;
UPDATE "Italiano" SET DESCR2 = 'con settore di lavaggio' WHERE IDDESCR = 510769;
UPDATE "Italiano" SET DESCR2 = 'Il rotore gira a velocità costante.' WHERE IDDESCR = 510456;
UPDATE "Italiano" SET DESCR2 = 'Un regolatore di velocità imposta la velocità del rotore.' WHERE IDDESCR = 510455;

UPDATE "Finnish" SET DESCR2 = 'ilman huuhtelusektoria' WHERE IDDESCR = 510768;
UPDATE "Finnish" SET DESCR2 = 'huuhtelusektorilla' WHERE IDDESCR = 510769;
UPDATE "Finnish" SET DESCR2 = 'Kiekko pyörii vakionopeudella.' WHERE IDDESCR = 510456;
UPDATE "Finnish" SET DESCR2 = 'Nopeudensäädin asettaa kiekon pyörimisnopeuden.' WHERE IDDESCR = 510455;
