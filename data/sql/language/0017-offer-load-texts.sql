-- The message of opening an offer on a unit that is not one of its units.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908000, 'The unit chosen is not a unit of the offer chosen: nothing was opened.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908000, 'La macchina scelta non appartiene all''offerta scelta: non è stato aperto nulla.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908000, 'Valittu kone ei kuulu valittuun tarjoukseen: mitään ei avattu.');
