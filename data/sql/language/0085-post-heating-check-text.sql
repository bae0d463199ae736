-- The treatment sheet's check for sizing the post-heating coil names the coil whole in Italian.
-- Our own translation.

UPDATE "Italiano" SET DESCR = 'Dimensiona la batteria di postriscaldamento' WHERE IDDESCR = 21390;
