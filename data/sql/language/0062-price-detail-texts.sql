-- Texts of a unit's price detail: the page header, the unit's rows ("(V1)" is the air flow in
-- m3/s), the import note, the screws row by screws code, the price block, and the message shown
-- when the detail could not be made; the Unit menu's item of recompute on change. Our own texts
-- and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70100, 'Air flow (V1) m³/s'),
    (2, 70110, 'Reference:'),
    (2, 70120, 'Customer:'),
    (2, 70130, 'Screws: other material'),
    (2, 70140, 'Imported offer'),
    (2, 70150, 'PRICE DETAIL'),
    (2, 70160, 'Screws: stainless steel'),
    (2, 70170, 'Screws: plated steel'),
    (2, 70180, 'Screws: galvanised steel'),
    (2, 70190, 'Sheet metal €/kg'),
    (2, 70270, 'PRICE OF THE UNIT'),
    (2, 70580, 'Total of the sections'),
    (2, 70590, 'Extra price lines'),
    (2, 70600, 'Total of the extra lines'),
    (2, 70610, 'Discounts %'),
    (2, 70620, 'Unit price'),
    (2, 70640, 'Sum of the section prices'),
    (2, 79120, 'Total before discounts'),
    (2, 166930, 'Unit'),
    (2, 995200, 'Price detail not created. Operation cancelled');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70100, 'Portata aria (V1) m³/s'),
    (2, 70110, 'Riferimento:'),
    (2, 70120, 'Cliente:'),
    (2, 70130, 'Viteria: altro materiale'),
    (2, 70140, 'Offerta importata'),
    (2, 70150, 'DETTAGLIO PREZZI'),
    (2, 70160, 'Viteria: acciaio inox'),
    (2, 70170, 'Viteria: acciaio trattato'),
    (2, 70180, 'Viteria: acciaio zincato'),
    (2, 70190, 'Lamiera €/kg'),
    (2, 70270, 'PREZZO DELLA MACCHINA'),
    (2, 70580, 'Totale sezioni'),
    (2, 70590, 'Voci di prezzo aggiuntive'),
    (2, 70600, 'Totale voci aggiuntive'),
    (2, 70610, 'Sconti %'),
    (2, 70620, 'Prezzo macchina'),
    (2, 70640, 'Somma dei prezzi delle sezioni'),
    (2, 79120, 'Totale prima degli sconti'),
    (2, 166930, 'Macchina'),
    (2, 995200, 'Dettaglio non creato. Operazione annullata');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70100, 'Ilmavirta (V1) m³/s'),
    (2, 70110, 'Viite:'),
    (2, 70120, 'Asiakas:'),
    (2, 70130, 'Ruuvit: muu materiaali'),
    (2, 70140, 'Tuotu tarjous'),
    (2, 70150, 'HINTAERITTELY'),
    (2, 70160, 'Ruuvit: ruostumaton teräs'),
    (2, 70170, 'Ruuvit: pinnoitettu teräs'),
    (2, 70180, 'Ruuvit: sinkitty teräs'),
    (2, 70190, 'Pelti €/kg'),
    (2, 70270, 'KONEEN HINTA'),
    (2, 70580, 'Osat yhteensä'),
    (2, 70590, 'Lisähintarivit'),
    (2, 70600, 'Lisärivit yhteensä'),
    (2, 70610, 'Alennukset %'),
    (2, 70620, 'Koneen hinta'),
    (2, 70640, 'Osien hintojen summa'),
    (2, 79120, 'Yhteensä ennen alennuksia'),
    (2, 166930, 'Kone'),
    (2, 995200, 'Hintaerittelyä ei luotu. Toiminto peruttu');

-- the switch of recompute on change is also an item of the Unit menu, which gives it a mnemonic
UPDATE "English" SET DESCR = '&Recompute on every change' WHERE IDDESCR = 12690;
UPDATE "Italiano" SET DESCR = '&Ricalcolo a ogni modifica' WHERE IDDESCR = 12690;
UPDATE "Finnish" SET DESCR = '&Laske uudelleen jokaisen muutoksen jälkeen' WHERE IDDESCR = 12690;
