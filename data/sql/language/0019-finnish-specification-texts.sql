-- The Finnish second texts (DESCR2) of the accessory values that a unit's Word specification
-- writes, which were still the English ones. Our own sample translation.

UPDATE "Finnish" SET DESCR2 = 'ulkoilmapelti takana' WHERE IDDESCR = 510062;
UPDATE "Finnish" SET DESCR2 = 'ulkoilmapelti päällä' WHERE IDDESCR = 510473;
UPDATE "Finnish" SET DESCR2 = 'ilman peltejä' WHERE IDDESCR = 510661;
UPDATE "Finnish" SET DESCR2 = 'pelti sivulla' WHERE IDDESCR = 510662;
UPDATE "Finnish" SET DESCR2 = 'kolmas pelti päällä' WHERE IDDESCR = 510093;
UPDATE "Finnish" SET DESCR2 = 'kolmas pelti sivulla' WHERE IDDESCR = 510094;
UPDATE "Finnish" SET DESCR2 = 'kolmas pelti pystykoneen edessä' WHERE IDDESCR = 510229;
UPDATE "Finnish" SET DESCR2 = 'suodatinluokka F7' WHERE IDDESCR = 510843;
UPDATE "Finnish" SET DESCR2 = 'suodatinluokka M5' WHERE IDDESCR = 510668;
UPDATE "Finnish" SET DESCR2 = 'elektrodihöyrynkehitin' WHERE IDDESCR = 510209;
UPDATE "Finnish" SET DESCR2 = 'vastushöyrynkehitin' WHERE IDDESCR = 510210;
UPDATE "Finnish" SET DESCR2 = 'rakennuksen verkoston höyry höyryputkien kautta' WHERE IDDESCR = 510306;
UPDATE "Finnish" SET DESCR2 = 'paineilmasumuttimet' WHERE IDDESCR = 510558;
UPDATE "Finnish" SET DESCR2 = 'korkeapainevesisumuttimet' WHERE IDDESCR = 510606;
UPDATE "Finnish" SET DESCR2 = 'Täydellinen puhallinosa' WHERE IDDESCR = 510829;
UPDATE "Finnish" SET DESCR2 = 'Puhallin toimitetaan komponenttina, muiden asentamana' WHERE IDDESCR = 510828;
UPDATE "Finnish" SET DESCR2 = 'Puhaltimen imuaukossa on mittauskartio ilmavirran mittausta varten.' WHERE IDDESCR = 510819;
