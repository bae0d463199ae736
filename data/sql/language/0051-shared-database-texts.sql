-- Texts of an offers database shared on a PostgreSQL server: an offer that another user deleted
-- since it was opened; an offer number typed again in the same year (%1 the whole number, a
-- yes/no question); a unit template whose picture is not in this machine's templates folder;
-- the database's refusal of an operation (its own description follows); a server that cannot be
-- reached (%1 the server and port, %2 the database, %3 the user; the reason follows), with what
-- stays on screen, or at start-up with the settings to change (%1 the settings file); and an older
-- database that the user's role may not upgrade (%1 the database, %2 the server's database, %3
-- its version, %4 the program's, %5 the owner's role).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 907010, 'Another user has deleted this offer since you opened it.'),
    (2, 907011, 'The offer number %1 is already used by another offer of this year. Keep it anyway?'),
    (2, 907012, 'No picture'),
    (2, 908200, 'The database refused the operation:'),
    (2, 908201, 'The program cannot connect to the database server %1 (database "%2", user "%3"):'),
    (2, 908202, 'What is on screen is kept. Try again when the server is back.'),
    (2, 908203, 'The settings are DbHost, DbPort, DbName, DbUser and DbPassword in the section [Options] of %1; the password may instead stand in ~/.pgpass.'),
    (2, 908204, 'The database "%1" in "%2" is at version %3; this program needs version %4, and your database role may not upgrade it.

Ask the database owner (role "%5") to run, with this program:
zef --prepare-databases');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 907010, 'Un altro utente ha cancellato questa offerta dopo che è stata aperta.'),
    (2, 907011, 'Il numero d''offerta %1 è già usato da un''altra offerta di quest''anno. Mantenerlo comunque?'),
    (2, 907012, 'Nessuna immagine'),
    (2, 908200, 'Il database ha rifiutato l''operazione:'),
    (2, 908201, 'Il programma non riesce a collegarsi al server di database %1 (database "%2", utente "%3"):'),
    (2, 908202, 'Quanto è sullo schermo viene mantenuto. Riprovare quando il server sarà di nuovo disponibile.'),
    (2, 908203, 'Le impostazioni sono DbHost, DbPort, DbName, DbUser e DbPassword nella sezione [Options] di %1; la password può stare invece in ~/.pgpass.'),
    (2, 908204, 'Il database "%1" in "%2" è alla versione %3; questo programma richiede la versione %4 e il proprio ruolo di database non può aggiornarlo.

Chiedere al proprietario del database (ruolo "%5") di eseguire, con questo programma:
zef --prepare-databases');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 907010, 'Toinen käyttäjä on poistanut tämän tarjouksen sen avaamisen jälkeen.'),
    (2, 907011, 'Tarjousnumero %1 on jo toisen tämän vuoden tarjouksen käytössä. Pidetäänkö se silti?'),
    (2, 907012, 'Ei kuvaa'),
    (2, 908200, 'Tietokanta hylkäsi toiminnon:'),
    (2, 908201, 'Ohjelma ei saa yhteyttä tietokantapalvelimeen %1 (tietokanta "%2", käyttäjä "%3"):'),
    (2, 908202, 'Näytöllä oleva säilyy. Yritä uudelleen, kun palvelin on taas käytettävissä.'),
    (2, 908203, 'Asetukset ovat DbHost, DbPort, DbName, DbUser ja DbPassword tiedoston %1 osassa [Options]; salasana voi olla myös tiedostossa ~/.pgpass.'),
    (2, 908204, 'Tietokanta "%1" kannassa "%2" on versiossa %3; tämä ohjelma tarvitsee version %4, eikä tietokantaroolisi saa päivittää sitä.

Pyydä tietokannan omistajaa (rooli "%5") suorittamaan tällä ohjelmalla:
zef --prepare-databases');
