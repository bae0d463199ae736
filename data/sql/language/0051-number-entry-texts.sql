-- Texts of typed numbers and the values they are checked against: an empty offer number, a text
-- that is not a number, a value outside its range (the value, the lowest and the highest), a
-- size selection that finds no model (the air flow and the face velocity), and a unit price
-- below zero (the price).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975101, 'Enter the offer number.'),
    (3, 975102, '"%1" is not a number.'),
    (3, 975103, '%1 is outside the range %2 to %3.'),
    (3, 975104, 'No model takes an air flow of %1 m³/h at a face velocity of at most %2 m/s.'),
    (3, 975105, 'The unit price would be %1: a price below zero cannot be taken. Change the extra price lines or the discounts.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975101, 'Inserire il numero dell''offerta.'),
    (3, 975102, '"%1" non è un numero.'),
    (3, 975103, '%1 è fuori dall''intervallo da %2 a %3.'),
    (3, 975104, 'Nessun modello accetta una portata d''aria di %1 m³/h con una velocità frontale di al massimo %2 m/s.'),
    (3, 975105, 'Il prezzo della macchina sarebbe %1: un prezzo inferiore a zero non è accettato. Modificare le righe di prezzo extra o gli sconti.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975101, 'Anna tarjouksen numero.'),
    (3, 975102, '"%1" ei ole luku.'),
    (3, 975103, '%1 ei ole välillä %2–%3.'),
    (3, 975104, 'Mikään malli ei ota ilmavirtaa %1 m³/h, kun otsapintanopeus on enintään %2 m/s.'),
    (3, 975105, 'Koneen hinta olisi %1: alle nollan olevaa hintaa ei hyväksytä. Muuta lisähintarivejä tai alennuksia.');
