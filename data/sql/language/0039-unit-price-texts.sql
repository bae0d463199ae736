-- The currencies of the unit price sheet and its texts. VALUTE: key, the name the currency list
-- shows, the exchange rate in euro per unit of the currency. Key 11 is the euro, in which every
-- price table holds its prices. The other rates are sample rates, not published ones.

CREATE TABLE VALUTE (
    IDVALUTA INTEGER PRIMARY KEY,
    DESCR VARCHAR(50),
    CAMBIO DOUBLE PRECISION
);

INSERT INTO VALUTE (IDVALUTA, DESCR, CAMBIO) VALUES
    (11, 'Euro', 1.0),
    (12, 'US dollar (sample rate)', 0.92),
    (13, 'Pound sterling (sample rate)', 1.17),
    (14, 'Swiss franc (sample rate)', 1.05);

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 17000, 'Price'),
    (2, 17010, 'Discounts (%)'),
    (2, 17020, 'Currency'),
    (2, 17030, 'Extra prices'),
    (2, 17040, 'Delete line'),
    (2, 17050, 'Add line'),
    (2, 17060, 'Price'),
    (2, 17070, 'Calculate'),
    (2, 17090, 'Exchange rate (€ per unit)'),
    (2, 17100, 'Description'),
    (2, 17110, 'Amount (€)'),
    (2, 17130, 'Price calculation'),
    (2, 90770, 'List price'),
    (2, 167110, 'Packing volume (m³)'),
    (2, 167115, 'Transport per m³'),
    (2, 914800, 'Previous price'),
    (2, 914801, 'Net price in euro'),
    (2, 914802, 'Their own price is not built yet, only their accessories count:'),
    (2, 914803, 'The technical compartment has no price yet.'),
    (2, 914804, 'The casing is not divided into modules yet: packing volume and transport are 0.'),
    (2, 914805, 'The exchange rate must be above zero.'),
    (2, 914806, 'The unit cannot be priced: a section has an article the price list lacks.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 17000, 'Prezzo'),
    (2, 17010, 'Sconti (%)'),
    (2, 17020, 'Valuta'),
    (2, 17030, 'Prezzi extra'),
    (2, 17040, 'Elimina riga'),
    (2, 17050, 'Aggiungi riga'),
    (2, 17060, 'Prezzo'),
    (2, 17070, 'Calcola'),
    (2, 17090, 'Cambio (€ per unità)'),
    (2, 17100, 'Descrizione'),
    (2, 17110, 'Importo (€)'),
    (2, 17130, 'Calcolo prezzi'),
    (2, 90770, 'Prezzo di listino'),
    (2, 167110, 'Volume imballo (m³)'),
    (2, 167115, 'Trasporto al m³'),
    (2, 914800, 'Prezzo precedente'),
    (2, 914801, 'Prezzo netto in euro'),
    (2, 914802, 'Il loro prezzo non è ancora disponibile, contano solo gli accessori:'),
    (2, 914803, 'Il vano tecnico non ha ancora un prezzo.'),
    (2, 914804, 'L''involucro non è ancora diviso in moduli: volume imballo e trasporto sono 0.'),
    (2, 914805, 'Il cambio deve essere maggiore di zero.'),
    (2, 914806, 'L''unità non può essere prezzata: una sezione ha un articolo assente dal listino.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 17000, 'Hinta'),
    (2, 17010, 'Alennukset (%)'),
    (2, 17020, 'Valuutta'),
    (2, 17030, 'Lisähinnat'),
    (2, 17040, 'Poista rivi'),
    (2, 17050, 'Lisää rivi'),
    (2, 17060, 'Hinta'),
    (2, 17070, 'Laske'),
    (2, 17090, 'Vaihtokurssi (€ yksiköltä)'),
    (2, 17100, 'Kuvaus'),
    (2, 17110, 'Summa (€)'),
    (2, 17130, 'Hinnan laskenta'),
    (2, 90770, 'Listahinta'),
    (2, 167110, 'Pakkaustilavuus (m³)'),
    (2, 167115, 'Kuljetus / m³'),
    (2, 914800, 'Edellinen hinta'),
    (2, 914801, 'Nettohinta euroina'),
    (2, 914802, 'Niiden omaa hintaa ei ole vielä tehty, vain lisävarusteet lasketaan:'),
    (2, 914803, 'Teknisellä tilalla ei ole vielä hintaa.'),
    (2, 914804, 'Runkoa ei ole vielä jaettu moduuleihin: pakkaustilavuus ja kuljetus ovat 0.'),
    (2, 914805, 'Vaihtokurssin on oltava suurempi kuin nolla.'),
    (2, 914806, 'Koneelle ei voi laskea hintaa: osiossa on nimike, jota hinnastossa ei ole.');
