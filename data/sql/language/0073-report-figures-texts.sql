-- The printed ecodesign block speaks of the regulation's two tiers (2016 and 2018), which both
-- hold for the whole unit, and says when the unit misses one and why; the price detail lists the
-- transport and the glossary lines its total holds; a filter's further cells follow a "+" as
-- "further", not "and". Our own texts and translations.
UPDATE "English" SET DESCR = 'further' WHERE IDDESCR = 100035;
UPDATE "Italiano" SET DESCR = 'altre' WHERE IDDESCR = 100035;
UPDATE "Finnish" SET DESCR = 'lisäksi' WHERE IDDESCR = 100035;
UPDATE "English" SET DESCR = 'SFPint limit 2016' WHERE IDDESCR = 994142;
UPDATE "Italiano" SET DESCR = 'Limite SFPint 2016' WHERE IDDESCR = 994142;
UPDATE "Finnish" SET DESCR = 'SFPint-raja 2016' WHERE IDDESCR = 994142;
UPDATE "English" SET DESCR = 'SFPint limit 2018' WHERE IDDESCR = 994143;
UPDATE "Italiano" SET DESCR = 'Limite SFPint 2018' WHERE IDDESCR = 994143;
UPDATE "Finnish" SET DESCR = 'SFPint-raja 2018' WHERE IDDESCR = 994143;
UPDATE "English" SET DESCR = 'The unit meets the SFPint limit of 2016.' WHERE IDDESCR = 911088;
UPDATE "Italiano" SET DESCR = 'L''unità rispetta il limite SFPint del 2016.' WHERE IDDESCR = 911088;
UPDATE "Finnish" SET DESCR = 'Kone täyttää vuoden 2016 SFPint-rajan.' WHERE IDDESCR = 911088;
UPDATE "English" SET DESCR = 'The unit meets the SFPint limit of 2018.' WHERE IDDESCR = 911188;
UPDATE "Italiano" SET DESCR = 'L''unità rispetta il limite SFPint del 2018.' WHERE IDDESCR = 911188;
UPDATE "Finnish" SET DESCR = 'Kone täyttää vuoden 2018 SFPint-rajan.' WHERE IDDESCR = 911188;

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 911090, 'The unit does not meet the SFPint limit of 2016.'),
    (2, 911190, 'The unit does not meet the SFPint limit of 2018.'),
    (2, 911092, 'The heat recovery''s efficiency (V1) is below the (V2) required from (V3): the unit does not meet the requirements of (V3).'),
    (2, 70630, 'Transport, (V1) m³ at (V2) a m³'),
    (2, 70635, 'Glossary price lines');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 911090, 'L''unità non rispetta il limite SFPint del 2016.'),
    (2, 911190, 'L''unità non rispetta il limite SFPint del 2018.'),
    (2, 911092, 'L''efficienza del recupero di calore (V1) è inferiore al (V2) richiesto dal (V3): l''unità non rispetta i requisiti del (V3).'),
    (2, 70630, 'Trasporto, (V1) m³ a (V2) al m³'),
    (2, 70635, 'Voci del glossario');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 911090, 'Kone ei täytä vuoden 2016 SFPint-rajaa.'),
    (2, 911190, 'Kone ei täytä vuoden 2018 SFPint-rajaa.'),
    (2, 911092, 'Lämmöntalteenoton hyötysuhde (V1) alittaa vuodesta (V3) vaaditun (V2): kone ei täytä vuoden (V3) vaatimuksia.'),
    (2, 70630, 'Rahti, (V1) m³ à (V2) / m³'),
    (2, 70635, 'Sanaston hintarivit');
