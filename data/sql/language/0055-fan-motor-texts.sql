-- Why a fan got no motor, shown in the fan form's title line. Our own sample texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 104070, 'No motor of the chosen class reaches the power the fan needs'),
    (1, 104080, 'The motors strong enough exceed the largest motor the fan takes'),
    (1, 104090, 'The motor would run below 46 Hz at the duty');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 104070, 'Nessun motore della classe scelta raggiunge la potenza richiesta dal ventilatore'),
    (1, 104080, 'I motori abbastanza potenti superano il motore massimo ammesso dal ventilatore'),
    (1, 104090, 'Al punto di lavoro il motore funzionerebbe sotto i 46 Hz');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 104070, 'Valitun luokan moottoreista mikään ei riitä puhaltimen tarvitsemaan tehoon'),
    (1, 104080, 'Riittävän tehokkaat moottorit ylittävät puhaltimen suurimman sallitun moottorin'),
    (1, 104090, 'Moottori kävisi toimintapisteessä alle 46 Hz:n taajuudella');
