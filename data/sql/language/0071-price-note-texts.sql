-- The unit price sheet's notes say what the price leaves out, in the present tense.
UPDATE "English" SET DESCR = 'These sections have no price lines of their own in the catalogue; only their accessories count:' WHERE IDDESCR = 914802;
UPDATE "Italiano" SET DESCR = 'Queste sezioni non hanno righe di prezzo proprie nel catalogo; contano solo gli accessori:' WHERE IDDESCR = 914802;
UPDATE "Finnish" SET DESCR = 'Näillä osilla ei ole luettelossa omia hintarivejä; vain lisävarusteet lasketaan:' WHERE IDDESCR = 914802;
UPDATE "English" SET DESCR = 'The technical compartment is not priced.' WHERE IDDESCR = 914803;
UPDATE "Italiano" SET DESCR = 'Il vano tecnico non è prezzato.' WHERE IDDESCR = 914803;
UPDATE "Finnish" SET DESCR = 'Teknistä tilaa ei hinnoitella.' WHERE IDDESCR = 914803;
UPDATE "English" SET DESCR = 'The casing has no modules: packing volume and transport are 0.' WHERE IDDESCR = 914804;
UPDATE "Italiano" SET DESCR = 'L''involucro non ha moduli: volume imballo e trasporto sono 0.' WHERE IDDESCR = 914804;
UPDATE "Finnish" SET DESCR = 'Rungolla ei ole moduuleja: pakkaustilavuus ja kuljetus ovat 0.' WHERE IDDESCR = 914804;
