-- The report assembly: its progress texts and the message that names the page templates missing
-- from the report folder. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 992300, 'These report pages were left out: their templates are missing in the report folder:'),
    (2, 992301, 'Page 1'),
    (2, 992302, 'Section');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 992300, 'Queste pagine del rapporto sono state tralasciate: i loro modelli mancano nella cartella dei rapporti:'),
    (2, 992301, 'Pag. 1'),
    (2, 992302, 'Sezione');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 992300, 'Nämä raportin sivut jätettiin pois: niiden mallit puuttuvat raporttikansiosta:'),
    (2, 992301, 'Sivu 1'),
    (2, 992302, 'Osio');
