-- Two units of one offer never share a place, and two template offers of one year never share a
-- number: the database itself refuses a second one, whatever writes it.
--
-- A database of an older program may hold such twins already. The units of an offer that has
-- twins are numbered again 1, 2, 3 ... in the order in which the offer has always shown them
-- (by place, then by key); a template that shares its year's number with an older one takes the
-- next free numbers of its year, in key order, and keeps the number text it shows (ProgrS).
--
-- An imported offer keeps the year of the file it came from, and its number is given by the
-- import, not by this database's own numbering: it is not part of the rule.

CREATE TABLE ZEF_RENUMBERING (IDROW INTEGER, NEWVALUE INTEGER);

INSERT INTO ZEF_RENUMBERING (IDROW, NEWVALUE)
SELECT r.IDOFFERRIGHE,
       (SELECT COUNT(*) FROM OFFERTE_RIGHE o
         WHERE o.IDOffer = r.IDOffer AND o.POSMACCHINA IS NOT NULL
           AND (o.POSMACCHINA < r.POSMACCHINA
                OR (o.POSMACCHINA = r.POSMACCHINA AND o.IDOFFERRIGHE <= r.IDOFFERRIGHE)))
  FROM OFFERTE_RIGHE r
 WHERE r.POSMACCHINA IS NOT NULL
   AND r.IDOffer IN (SELECT IDOffer FROM OFFERTE_RIGHE WHERE POSMACCHINA IS NOT NULL
                      GROUP BY IDOffer, POSMACCHINA HAVING COUNT(*) > 1);

UPDATE OFFERTE_RIGHE
   SET POSMACCHINA = (SELECT NEWVALUE FROM ZEF_RENUMBERING WHERE IDROW = OFFERTE_RIGHE.IDOFFERRIGHE)
 WHERE IDOFFERRIGHE IN (SELECT IDROW FROM ZEF_RENUMBERING);

DELETE FROM ZEF_RENUMBERING;

INSERT INTO ZEF_RENUMBERING (IDROW, NEWVALUE)
SELECT d.IDOFFER,
       (SELECT MAX(m.PROGR) FROM OFFERTE m WHERE m.ANNO = d.ANNO AND m.CODICEIMPORT IS NULL)
       + (SELECT COUNT(*) FROM OFFERTE e
           WHERE e.ANNO = d.ANNO AND e.CODICEIMPORT IS NULL AND e.IDOFFER <= d.IDOFFER
             AND EXISTS (SELECT 1 FROM OFFERTE f
                          WHERE f.ANNO = e.ANNO AND f.PROGR = e.PROGR AND f.CODICEIMPORT IS NULL
                            AND f.IDOFFER < e.IDOFFER))
  FROM OFFERTE d
 WHERE d.CODICEIMPORT IS NULL
   AND EXISTS (SELECT 1 FROM OFFERTE f
                WHERE f.ANNO = d.ANNO AND f.PROGR = d.PROGR AND f.CODICEIMPORT IS NULL
                  AND f.IDOFFER < d.IDOFFER);

UPDATE OFFERTE
   SET PROGR = (SELECT NEWVALUE FROM ZEF_RENUMBERING WHERE IDROW = OFFERTE.IDOFFER)
 WHERE IDOFFER IN (SELECT IDROW FROM ZEF_RENUMBERING);

DROP TABLE ZEF_RENUMBERING;

CREATE UNIQUE INDEX UX_OFFERTE_RIGHE_PLACE ON OFFERTE_RIGHE (IDOffer, POSMACCHINA);
CREATE UNIQUE INDEX UX_OFFERTE_NUMBER ON OFFERTE (ANNO, PROGR) WHERE CODICEIMPORT IS NULL;
