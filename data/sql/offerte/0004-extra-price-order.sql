-- The place of an extra price line in its unit's list (0 first): the table has no key, and the
-- lines are shown and printed in the order the user gave them.
ALTER TABLE EXTRA_PREZZI ADD COLUMN ORDINE SMALLINT;
