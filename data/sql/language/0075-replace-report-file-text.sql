-- The question asked before a report file that exists is written over (a fan's data sheet),
-- with the file's path. Our own text and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993318, 'The file %1 exists already. Replace it?');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993318, 'Il file %1 esiste già. Sostituirlo?');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993318, 'Tiedosto %1 on jo olemassa. Korvataanko se?');
