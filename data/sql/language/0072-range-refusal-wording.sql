-- The refusal of a value outside its field's range names the field first and then says what the
-- value must be, so the Italian sentence agrees with any field name, masculine or feminine.
UPDATE "Italiano" SET DESCR = '%1: il valore deve essere compreso tra %2 e %3; %4 non può essere accettato.' WHERE IDDESCR = 975106;
