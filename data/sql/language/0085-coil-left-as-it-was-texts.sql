-- A message shown while a coil takes the air treatment names the section it is about; a coil
-- that the treatment's air reaches already past the outlet temperature it aims at is left as it
-- was, and says so. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994350, 'Section %1 (%2):'),
    (3, 994351, 'The air reaches the coil at %1 °C, already at or below the %2 °C it is to leave at: nothing is left for the coil to do, and it keeps the air and the rating it had.'),
    (3, 994352, 'The air reaches the coil at %1 °C, already at or above the %2 °C it is to leave at: nothing is left for the coil to do, and it keeps the air and the rating it had.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994350, 'Sezione %1 (%2):'),
    (3, 994351, 'L''aria arriva alla batteria a %1 °C, già pari o inferiore ai %2 °C di uscita richiesti: la batteria non ha più nulla da fare e mantiene l''aria e il calcolo che aveva.'),
    (3, 994352, 'L''aria arriva alla batteria a %1 °C, già pari o superiore ai %2 °C di uscita richiesti: la batteria non ha più nulla da fare e mantiene l''aria e il calcolo che aveva.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 994350, 'Osio %1 (%2):'),
    (3, 994351, 'Ilma tulee patterille %1 °C:ssa, jo yhtä kylmänä tai kylmempänä kuin sen %2 °C:n tavoiteltu lähtölämpötila: patterilla ei ole enää tehtävää, ja se pitää aiemman ilmansa ja mitoituksensa.'),
    (3, 994352, 'Ilma tulee patterille %1 °C:ssa, jo yhtä lämpimänä tai lämpimämpänä kuin sen %2 °C:n tavoiteltu lähtölämpötila: patterilla ei ole enää tehtävää, ja se pitää aiemman ilmansa ja mitoituksensa.');
