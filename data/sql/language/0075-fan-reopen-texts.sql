-- What opening a unit found of a stored fan: the unit asks it another duty than it was chosen at
-- (%1 the section's name, %2 its place, %3 the fan, %4 and %5 the flow and pressure it was chosen
-- at, %6 and %7 those asked now), and the motor the catalogue now gives a fan in place of the one
-- it was quoted with (%3 that motor, %4 the fan, %5 the motor now). Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975215, '%1 (section %2): the fan %3 was chosen at %4 m³/h and %5 Pa; the unit now asks %6 m³/h and %7 Pa of it. The fan is rated at the new duty: check its motor and the price.'),
    (1, 975216, '%1 (section %2): the fan %3 was chosen at %4 m³/h and %5 Pa; the unit now asks %6 m³/h and %7 Pa of it, which the fan does not reach. The section is incomplete until a new fan is chosen.'),
    (1, 975217, '%1 (section %2): the motor %3 the fan %4 was quoted with is no longer the one the catalogue gives it; it now has the motor %5. Check the price.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975215, '%1 (sezione %2): il ventilatore %3 è stato scelto a %4 m³/h e %5 Pa; ora l''unità gli chiede %6 m³/h e %7 Pa. Il ventilatore è calcolato al nuovo punto di lavoro: verificarne il motore e il prezzo.'),
    (1, 975216, '%1 (sezione %2): il ventilatore %3 è stato scelto a %4 m³/h e %5 Pa; ora l''unità gli chiede %6 m³/h e %7 Pa, che il ventilatore non raggiunge. La sezione resta incompleta finché non si sceglie un nuovo ventilatore.'),
    (1, 975217, '%1 (sezione %2): il motore %3 con cui era stato quotato il ventilatore %4 non è più quello che il catalogo gli assegna; ora ha il motore %5. Verificare il prezzo.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 975215, '%1 (osa %2): puhallin %3 valittiin arvoille %4 m³/h ja %5 Pa; kone vaatii siltä nyt %6 m³/h ja %7 Pa. Puhallin on laskettu uudessa toimintapisteessä: tarkista sen moottori ja hinta.'),
    (1, 975216, '%1 (osa %2): puhallin %3 valittiin arvoille %4 m³/h ja %5 Pa; kone vaatii siltä nyt %6 m³/h ja %7 Pa, eikä puhallin yllä siihen. Osa on keskeneräinen, kunnes valitaan uusi puhallin.'),
    (1, 975217, '%1 (osa %2): moottori %3, jolla puhallin %4 tarjottiin, ei ole enää se, jonka luettelo sille antaa; sillä on nyt moottori %5. Tarkista hinta.');
