-- Texts of the humidifier form: the captions of the inlet and outlet states, of the steam
-- controls and of the treatment print choice (915800 on), and the message of a humidity
-- increase that the air cannot take.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 80470, 'Inlet conditions'),
    (2, 80480, 'Outlet conditions'),
    (3, 30140, 'The humidity increase asked for cannot be reached from the inlet conditions: the atomiser is not designed.'),
    (2, 915800, 'Steam flow'),
    (2, 915801, 'Control'),
    (2, 915802, 'Producer'),
    (2, 915803, 'Print treatments');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 80470, 'Condizioni di ingresso'),
    (2, 80480, 'Condizioni di uscita'),
    (3, 30140, 'L''aumento di umidità richiesto non si raggiunge dalle condizioni di ingresso: l''atomizzatore non è dimensionato.'),
    (2, 915800, 'Portata vapore'),
    (2, 915801, 'Regolazione'),
    (2, 915802, 'Produttore'),
    (2, 915803, 'Stampa trattamenti');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 80470, 'Tuloilman tila'),
    (2, 80480, 'Poistuvan ilman tila'),
    (3, 30140, 'Pyydettyä kosteuden lisäystä ei saavuteta tuloilman tilasta: sumutinta ei mitoiteta.'),
    (2, 915800, 'Höyryvirta'),
    (2, 915801, 'Säätö'),
    (2, 915802, 'Valmistaja'),
    (2, 915803, 'Tulosta käsittelyt');
