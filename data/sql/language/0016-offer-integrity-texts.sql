-- Texts of the offer's own checks before a save: a section whose kind is not chosen yet (%1 its
-- name, %2 its place in the unit), and a unit that another user saved or deleted since it was
-- opened (a yes/no question).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 907000, 'The section "%1" at place %2 has no kind chosen yet. Choose its kind, then save again.'),
    (2, 907001, 'Another user has saved or deleted this unit since you opened it. Save your version as a new unit of the offer?');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 907000, 'Per la sezione "%1" in posizione %2 non è ancora scelto il tipo. Scegliere il tipo, poi salvare di nuovo.'),
    (2, 907001, 'Un altro utente ha salvato o cancellato questa unità dopo che è stata aperta. Salvare la propria versione come nuova unità dell''offerta?');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 907000, 'Osan "%1" tyyppiä paikassa %2 ei ole vielä valittu. Valitse tyyppi ja tallenna uudelleen.'),
    (2, 907001, 'Toinen käyttäjä on tallentanut tai poistanut tämän koneen sen avaamisen jälkeen. Tallennetaanko oma versiosi tarjouksen uutena koneena?');
