-- The printed label of the offer's number switches with it once the offer is confirmed: "Offer
-- no." beside the offer number, the first order text's label beside the confirmation number,
-- which the offer information sheet names the same. The offer's and the order's closing
-- sentences with their apostrophes. Sample texts of our own.
UPDATE "English" SET DESCR = 'Offer no.' WHERE IDDESCR = 90000;
UPDATE "Italiano" SET DESCR = 'Offerta n.' WHERE IDDESCR = 90000;
UPDATE "Finnish" SET DESCR = 'Tarjous nro' WHERE IDDESCR = 90000;
UPDATE "English" SET DESCR = 'Order confirmation no.' WHERE IDDESCR = 27052;
UPDATE "Italiano" SET DESCR = 'Conferma d''ordine n.' WHERE IDDESCR = 27052;
UPDATE "Finnish" SET DESCR = 'Tilausvahvistus nro' WHERE IDDESCR = 27052;
UPDATE "Italiano" SET DESCR = 'L''offerta è soggetta alle nostre condizioni generali di vendita.' WHERE IDDESCR = 102722;
UPDATE "Italiano" SET DESCR = 'L''ordine è soggetto alle nostre condizioni generali di vendita.' WHERE IDDESCR = 102727;
-- The offer's and the order's sentence closes a unit's pages, below its description.
UPDATE "English" SET DESCR = 'We are pleased to submit our offer for the units described above.' WHERE IDDESCR = 102720;
UPDATE "Italiano" SET DESCR = 'Siamo lieti di sottoporvi la nostra offerta per le unità descritte sopra.' WHERE IDDESCR = 102720;
UPDATE "Finnish" SET DESCR = 'Meillä on ilo esittää tarjouksemme edellä kuvatuista koneista.' WHERE IDDESCR = 102720;
UPDATE "English" SET DESCR = 'We confirm your order for the units described above.' WHERE IDDESCR = 102725;
UPDATE "Italiano" SET DESCR = 'Confermiamo il vostro ordine per le unità descritte sopra.' WHERE IDDESCR = 102725;
UPDATE "Finnish" SET DESCR = 'Vahvistamme tilauksenne edellä kuvatuista koneista.' WHERE IDDESCR = 102725;
