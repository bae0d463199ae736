-- Texts by number: LINGUAGGI lists the languages; each language has a table named after it
-- (the name in double quotes, as the language's name is spelt) with the text of every number.
-- DESCR2 is the second text of a number, read by the Word specification.

CREATE TABLE LINGUAGGI (
    IDLANG INTEGER PRIMARY KEY,
    DESCR VARCHAR(50)
);

CREATE TABLE "English" (
    IDGRUPPO INTEGER,
    IDDESCR INTEGER PRIMARY KEY,
    DESCR TEXT,
    DESCR2 TEXT
);

CREATE TABLE "Finnish" (
    IDGRUPPO INTEGER,
    IDDESCR INTEGER PRIMARY KEY,
    DESCR TEXT,
    DESCR2 TEXT
);

CREATE TABLE "Italiano" (
    IDGRUPPO INTEGER,
    IDDESCR INTEGER PRIMARY KEY,
    DESCR TEXT,
    DESCR2 TEXT
);

INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (1, 'English'), (2, 'Italiano'), (3, 'Finnish');
