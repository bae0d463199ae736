-- The message of a coil whose air treatment gives it an inlet air state that the humid-air model
-- cannot hold.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 916000, 'The air treatment gives this coil an inlet air state outside −60 to 100 °C or 0 to 100 %: correct the air treatment (Unit, Air treatment).');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 916000, 'Il trattamento aria dà a questa batteria uno stato dell''aria in ingresso fuori dall''intervallo da −60 a 100 °C o da 0 a 100 %: correggere il trattamento aria (Macchina, Trattamento aria).');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 916000, 'Ilmankäsittely antaa tälle patterille tuloilman tilan, joka on välin −60…100 °C tai 0…100 % ulkopuolella: korjaa ilmankäsittely (Kone, Ilmankäsittely).');
