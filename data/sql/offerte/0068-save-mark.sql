-- Each save marks the unit row it writes with an identifier of its own. A save whose connection
-- broke while its commit was answered looks for its mark before it runs again: found, the first
-- attempt was stored and nothing is written twice. Rows written before this column hold NULL,
-- which no save looks for.

ALTER TABLE OFFERTE_RIGHE ADD COLUMN IDSALVATAGGIO VARCHAR(40);
CREATE INDEX IX_OFFERTE_RIGHE_IDSALVATAGGIO ON OFFERTE_RIGHE (IDSALVATAGGIO);
