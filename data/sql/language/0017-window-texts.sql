-- Texts of the windows' own messages and labels that had none, the menu items' access keys,
-- and the Finnish sample translation.

-- the language editor's headers of the group and text-number columns
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908010, 'Group'),
    (2, 908011, 'Text number');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908010, 'Gruppo'),
    (2, 908011, 'Numero testo');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908010, 'Ryhmä'),
    (2, 908011, 'Tekstin numero');

-- the size selection's design-air page: its tab and the heading of its humidity column
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908020, 'Air treatment'),
    (2, 908022, '% RH');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908020, 'Trattamento aria'),
    (2, 908022, '% UR');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908020, 'Ilmankäsittely'),
    (2, 908022, 'RH %');

-- messages and labels of the windows that were English or Italian only
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908030, 'Rows with joined cells cannot be sorted.'),
    (2, 908040, 'Please enter an integer.'),
    (2, 908041, 'Enable fans below 46 Hz'),
    (2, 908042, 'The language "%1" has no table of texts in the language database.'),
    (2, 908043, 'Choose a unit first.'),
    (2, 908050, 'Working'),
    (2, 908051, 'Click Cancel to cancel the operation'),
    (2, 908101, 'Re&place with:'),
    (2, 908102, 'Match &case'),
    (2, 908103, 'Match &whole cell'),
    (2, 908104, '&Up'),
    (2, 908105, '&Find Next'),
    (2, 908106, '&Replace'),
    (2, 908107, 'Replace &All'),
    (2, 908108, 'Fi&nd what:'),
    (2, 908109, 'Direction'),
    (2, 908110, '&Down'),
    (2, 908111, 'Close'),
    (2, 908112, 'Find'),
    (2, 908113, 'Replace'),
    (2, 908114, 'Cannot find "%1"');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908030, 'Le righe con celle unite non possono essere ordinate.'),
    (2, 908040, 'Inserire un numero intero.'),
    (2, 908041, 'Consenti ventilatori sotto 46 Hz'),
    (2, 908042, 'La lingua "%1" non ha una tabella di testi nel database delle lingue.'),
    (2, 908043, 'Selezionare una macchina.'),
    (2, 908050, 'Elaborazione in corso'),
    (2, 908051, 'Fare clic su Annulla per interrompere l''operazione'),
    (2, 908101, '&Sostituisci con:'),
    (2, 908102, 'Maiuscole/minuscole'),
    (2, 908103, 'Cella &intera'),
    (2, 908104, '&Su'),
    (2, 908105, '&Trova successivo'),
    (2, 908106, 'Sostitu&isci'),
    (2, 908107, 'Sostituisci &tutto'),
    (2, 908108, 'T&rova:'),
    (2, 908109, 'Direzione'),
    (2, 908110, '&Giù'),
    (2, 908111, 'Chiudi'),
    (2, 908112, 'Trova'),
    (2, 908113, 'Sostituisci'),
    (2, 908114, 'Impossibile trovare "%1"');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908030, 'Rivejä, joissa on yhdistettyjä soluja, ei voi lajitella.'),
    (2, 908040, 'Anna kokonaisluku.'),
    (2, 908041, 'Salli puhaltimet alle 46 Hz'),
    (2, 908042, 'Kielellä "%1" ei ole tekstitaulukkoa kielitietokannassa.'),
    (2, 908043, 'Valitse ensin kone.'),
    (2, 908050, 'Työskennellään'),
    (2, 908051, 'Keskeytä toiminto napsauttamalla Peruuta'),
    (2, 908101, '&Korvaa tällä:'),
    (2, 908102, '&Sama kirjainkoko'),
    (2, 908103, 'Koko &solu'),
    (2, 908104, '&Ylös'),
    (2, 908105, '&Etsi seuraava'),
    (2, 908106, '&Korvaa'),
    (2, 908107, 'Korvaa &kaikki'),
    (2, 908108, '&Etsittävä:'),
    (2, 908109, 'Suunta'),
    (2, 908110, '&Alas'),
    (2, 908111, 'Sulje'),
    (2, 908112, 'Etsi'),
    (2, 908113, 'Korvaa'),
    (2, 908114, 'Tekstiä "%1" ei löydy');

-- 27010 is the customer label of the offer lists (the size selection sets its own caption)
UPDATE "English" SET DESCR = 'Customer' WHERE IDDESCR = 27010;
UPDATE "Italiano" SET DESCR = 'Cliente' WHERE IDDESCR = 27010;
UPDATE "Finnish" SET DESCR = 'Asiakas' WHERE IDDESCR = 27010;

-- the menu bar's items with their access keys (the Finnish ones translated)
UPDATE "English" SET DESCR = '&New offer' WHERE IDDESCR = 12500;
UPDATE "English" SET DESCR = '&File' WHERE IDDESCR = 12501;
UPDATE "English" SET DESCR = '&Open offer' WHERE IDDESCR = 12510;
UPDATE "English" SET DESCR = 'A&rchives' WHERE IDDESCR = 17170;
UPDATE "English" SET DESCR = '&Print...' WHERE IDDESCR = 12540;
UPDATE "English" SET DESCR = 'Print pre&view' WHERE IDDESCR = 12550;
UPDATE "English" SET DESCR = 'Print se&tup...' WHERE IDDESCR = 12560;
UPDATE "English" SET DESCR = 'E&xit' WHERE IDDESCR = 12570;
UPDATE "English" SET DESCR = '&Unit' WHERE IDDESCR = 12580;
UPDATE "English" SET DESCR = '&Size selection' WHERE IDDESCR = 12590;
UPDATE "English" SET DESCR = 'Price &calculation' WHERE IDDESCR = 12600;
UPDATE "English" SET DESCR = 'Print co&mplete offer' WHERE IDDESCR = 12555;
UPDATE "English" SET DESCR = 'Delete &unit' WHERE IDDESCR = 12655;
UPDATE "English" SET DESCR = '&Delete offer' WHERE IDDESCR = 12575;
UPDATE "English" SET DESCR = 'Offer e&xport' WHERE IDDESCR = 12750;
UPDATE "English" SET DESCR = 'Offer &import' WHERE IDDESCR = 12760;
UPDATE "English" SET DESCR = '&Options' WHERE IDDESCR = 12650;
UPDATE "English" SET DESCR = '&Settings' WHERE IDDESCR = 12670;
UPDATE "English" SET DESCR = '&View' WHERE IDDESCR = 12610;
UPDATE "English" SET DESCR = '&Toolbar' WHERE IDDESCR = 12620;
UPDATE "English" SET DESCR = '&Status bar' WHERE IDDESCR = 12630;
UPDATE "English" SET DESCR = '&About ZEF...' WHERE IDDESCR = 12640;
UPDATE "English" SET DESCR = 'Air handling units' WHERE IDDESCR = 25010;
UPDATE "Italiano" SET DESCR = '&Nuova offerta' WHERE IDDESCR = 12500;
UPDATE "Italiano" SET DESCR = '&File' WHERE IDDESCR = 12501;
UPDATE "Italiano" SET DESCR = '&Apri offerta' WHERE IDDESCR = 12510;
UPDATE "Italiano" SET DESCR = 'A&rchivi' WHERE IDDESCR = 17170;
UPDATE "Italiano" SET DESCR = '&Stampa...' WHERE IDDESCR = 12540;
UPDATE "Italiano" SET DESCR = 'Antepri&ma di stampa' WHERE IDDESCR = 12550;
UPDATE "Italiano" SET DESCR = 'Imposta s&tampante...' WHERE IDDESCR = 12560;
UPDATE "Italiano" SET DESCR = '&Esci' WHERE IDDESCR = 12570;
UPDATE "Italiano" SET DESCR = '&Macchina' WHERE IDDESCR = 12580;
UPDATE "Italiano" SET DESCR = '&Selezione grandezza' WHERE IDDESCR = 12590;
UPDATE "Italiano" SET DESCR = '&Calcolo prezzo' WHERE IDDESCR = 12600;
UPDATE "Italiano" SET DESCR = 'Stampa offerta c&ompleta' WHERE IDDESCR = 12555;
UPDATE "Italiano" SET DESCR = 'Elimina &macchina' WHERE IDDESCR = 12655;
UPDATE "Italiano" SET DESCR = 'Elimina o&fferta' WHERE IDDESCR = 12575;
UPDATE "Italiano" SET DESCR = 'Es&porta offerta' WHERE IDDESCR = 12750;
UPDATE "Italiano" SET DESCR = '&Importa offerta' WHERE IDDESCR = 12760;
UPDATE "Italiano" SET DESCR = '&Opzioni' WHERE IDDESCR = 12650;
UPDATE "Italiano" SET DESCR = 'Confi&gurazione' WHERE IDDESCR = 12670;
UPDATE "Italiano" SET DESCR = '&Visualizza' WHERE IDDESCR = 12610;
UPDATE "Italiano" SET DESCR = 'Barra degli st&rumenti' WHERE IDDESCR = 12620;
UPDATE "Italiano" SET DESCR = 'Barra di st&ato' WHERE IDDESCR = 12630;
UPDATE "Italiano" SET DESCR = '&Informazioni su ZEF...' WHERE IDDESCR = 12640;
UPDATE "Italiano" SET DESCR = 'Unità di trattamento aria' WHERE IDDESCR = 25010;
UPDATE "Finnish" SET DESCR = '&Uusi tarjous' WHERE IDDESCR = 12500;
UPDATE "Finnish" SET DESCR = '&Tiedosto' WHERE IDDESCR = 12501;
UPDATE "Finnish" SET DESCR = '&Avaa tarjous' WHERE IDDESCR = 12510;
UPDATE "Finnish" SET DESCR = 'A&rkistot' WHERE IDDESCR = 17170;
UPDATE "Finnish" SET DESCR = '&Tulosta...' WHERE IDDESCR = 12540;
UPDATE "Finnish" SET DESCR = 'Tulostuksen &esikatselu' WHERE IDDESCR = 12550;
UPDATE "Finnish" SET DESCR = 'Tulostimen a&setukset...' WHERE IDDESCR = 12560;
UPDATE "Finnish" SET DESCR = '&Lopeta' WHERE IDDESCR = 12570;
UPDATE "Finnish" SET DESCR = '&Kone' WHERE IDDESCR = 12580;
UPDATE "Finnish" SET DESCR = 'K&oon valinta' WHERE IDDESCR = 12590;
UPDATE "Finnish" SET DESCR = '&Hintalaskenta' WHERE IDDESCR = 12600;
UPDATE "Finnish" SET DESCR = 'Tulosta koko &tarjous' WHERE IDDESCR = 12555;
UPDATE "Finnish" SET DESCR = 'Poista &kone' WHERE IDDESCR = 12655;
UPDATE "Finnish" SET DESCR = '&Poista tarjous' WHERE IDDESCR = 12575;
UPDATE "Finnish" SET DESCR = '&Vie tarjous' WHERE IDDESCR = 12750;
UPDATE "Finnish" SET DESCR = 'T&uo tarjous' WHERE IDDESCR = 12760;
UPDATE "Finnish" SET DESCR = '&Valinnat' WHERE IDDESCR = 12650;
UPDATE "Finnish" SET DESCR = '&Asetukset' WHERE IDDESCR = 12670;
UPDATE "Finnish" SET DESCR = '&Näytä' WHERE IDDESCR = 12610;
UPDATE "Finnish" SET DESCR = '&Työkalurivi' WHERE IDDESCR = 12620;
UPDATE "Finnish" SET DESCR = 'T&ilarivi' WHERE IDDESCR = 12630;
UPDATE "Finnish" SET DESCR = '&Tietoja ZEF-ohjelmasta...' WHERE IDDESCR = 12640;
UPDATE "Finnish" SET DESCR = 'Ilmankäsittelykoneet' WHERE IDDESCR = 25010;

-- The Finnish table is sample content of our own: the texts the program shows, translated.
UPDATE "Finnish" SET DESCR = 'Suorahöyrystyspatteri' WHERE IDDESCR = 10200;
UPDATE "Finnish" SET DESCR = 'Lauhdutinpatteri' WHERE IDDESCR = 10210;
UPDATE "Finnish" SET DESCR = 'Vesipatteri' WHERE IDDESCR = 10230;
UPDATE "Finnish" SET DESCR = 'Sähköpatteri' WHERE IDDESCR = 10240;
UPDATE "Finnish" SET DESCR = 'Sekoitusosa' WHERE IDDESCR = 10250;
UPDATE "Finnish" SET DESCR = 'Sekoitusosa kahdella pellillä' WHERE IDDESCR = 10260;
UPDATE "Finnish" SET DESCR = 'Sekoitusosa kolmella pellillä' WHERE IDDESCR = 10270;
UPDATE "Finnish" SET DESCR = 'Aktiivihiilisuodatin' WHERE IDDESCR = 10280;
UPDATE "Finnish" SET DESCR = 'Levysuodatin' WHERE IDDESCR = 10290;
UPDATE "Finnish" SET DESCR = 'Levy- ja pussisuodatin' WHERE IDDESCR = 10300;
UPDATE "Finnish" SET DESCR = 'Pussisuodatin' WHERE IDDESCR = 10310;
UPDATE "Finnish" SET DESCR = 'HEPA-suodatin' WHERE IDDESCR = 10320;
UPDATE "Finnish" SET DESCR = 'Rullasuodatin' WHERE IDDESCR = 10330;
UPDATE "Finnish" SET DESCR = 'Monivyöhykeosa' WHERE IDDESCR = 10340;
UPDATE "Finnish" SET DESCR = 'Tyhjä osa' WHERE IDDESCR = 10350;
UPDATE "Finnish" SET DESCR = 'Plenum' WHERE IDDESCR = 10355;
UPDATE "Finnish" SET DESCR = 'Höyrykostutin' WHERE IDDESCR = 10360;
UPDATE "Finnish" SET DESCR = 'Haihdutuskennokostutin' WHERE IDDESCR = 10370;
UPDATE "Finnish" SET DESCR = 'Suutinkostutin' WHERE IDDESCR = 10380;
UPDATE "Finnish" SET DESCR = 'Äänenvaimennin' WHERE IDDESCR = 10390;
UPDATE "Finnish" SET DESCR = 'Tulopuhallin' WHERE IDDESCR = 10400;
UPDATE "Finnish" SET DESCR = 'Tulopuhallin' WHERE IDDESCR = 10403;
UPDATE "Finnish" SET DESCR = 'Poistopuhallin' WHERE IDDESCR = 10407;
UPDATE "Finnish" SET DESCR = 'Levylämmönsiirrin' WHERE IDDESCR = 10410;
UPDATE "Finnish" SET DESCR = 'Pyörivä lämmönsiirrin' WHERE IDDESCR = 10415;
UPDATE "Finnish" SET DESCR = 'Liitososa' WHERE IDDESCR = 10420;
UPDATE "Finnish" SET DESCR = 'Huolto-osa' WHERE IDDESCR = 10430;
UPDATE "Finnish" SET DESCR = 'Nestekiertoinen lämmöntalteenottopatteri' WHERE IDDESCR = 10440;
UPDATE "Finnish" SET DESCR = 'UV-lamppu' WHERE IDDESCR = 10445;
UPDATE "Finnish" SET DESCR = 'Sinkitty teräs' WHERE IDDESCR = 11635;
UPDATE "Finnish" SET DESCR = 'Alumiini' WHERE IDDESCR = 11645;
UPDATE "Finnish" SET DESCR = 'Ruostumaton teräs' WHERE IDDESCR = 11647;
UPDATE "Finnish" SET DESCR = 'Esimaalattu teräs' WHERE IDDESCR = 11648;
UPDATE "Finnish" SET DESCR = 'Alumiini, ilmatiivis' WHERE IDDESCR = 11649;
UPDATE "Finnish" SET DESCR = 'Tallenna tarjous' WHERE IDDESCR = 12520;
UPDATE "Finnish" SET DESCR = 'Arkistot' WHERE IDDESCR = 12530;
UPDATE "Finnish" SET DESCR = 'Tallennetaanko toteutustietojen muutokset?' WHERE IDDESCR = 13460;
UPDATE "Finnish" SET DESCR = 'Ruostumaton teräs' WHERE IDDESCR = 20030;
UPDATE "Finnish" SET DESCR = 'Ulkoilma' WHERE IDDESCR = 21300;
UPDATE "Finnish" SET DESCR = 'Kierrätysilma' WHERE IDDESCR = 21310;
UPDATE "Finnish" SET DESCR = 'Valitse malli luettelosta.' WHERE IDDESCR = 21450;
UPDATE "Finnish" SET DESCR = 'Valittu kieli' WHERE IDDESCR = 24000;
UPDATE "Finnish" SET DESCR = 'Etsi' WHERE IDDESCR = 24010;
UPDATE "Finnish" SET DESCR = 'Uusi kieli' WHERE IDDESCR = 24020;
UPDATE "Finnish" SET DESCR = 'Voimassa: 30 päivää' WHERE IDDESCR = 25060;
UPDATE "Finnish" SET DESCR = 'Takuu: 12 kuukautta toimituksesta' WHERE IDDESCR = 25070;
UPDATE "Finnish" SET DESCR = 'Kuljetus: noudettuna tehtaalta' WHERE IDDESCR = 25080;
UPDATE "Finnish" SET DESCR = 'Toimitus: 6 viikkoa tilauksesta' WHERE IDDESCR = 25090;
UPDATE "Finnish" SET DESCR = 'Maksu: 60 päivää laskusta' WHERE IDDESCR = 25100;
UPDATE "Finnish" SET DESCR = 'Vuosi' WHERE IDDESCR = 25110;
UPDATE "Finnish" SET DESCR = 'Malli' WHERE IDDESCR = 25112;
UPDATE "Finnish" SET DESCR = 'Ilmavirta (m3/s)' WHERE IDDESCR = 25113;
UPDATE "Finnish" SET DESCR = 'Lataa kone' WHERE IDDESCR = 25120;
UPDATE "Finnish" SET DESCR = 'Poistetaanko koko tarjous?' WHERE IDDESCR = 25131;
UPDATE "Finnish" SET DESCR = 'Vientikansio' WHERE IDDESCR = 25896;
UPDATE "Finnish" SET DESCR = 'Tuloilmavirta' WHERE IDDESCR = 26000;
UPDATE "Finnish" SET DESCR = 'Peruuta' WHERE IDDESCR = 26005;
UPDATE "Finnish" SET DESCR = 'Suurin otsapintanopeus (m/s)' WHERE IDDESCR = 26010;
UPDATE "Finnish" SET DESCR = 'Valitse' WHERE IDDESCR = 26020;
UPDATE "Finnish" SET DESCR = 'Profiilisarja' WHERE IDDESCR = 26030;
UPDATE "Finnish" SET DESCR = 'Eriste' WHERE IDDESCR = 26040;
UPDATE "Finnish" SET DESCR = 'Rakenne' WHERE IDDESCR = 26050;
UPDATE "Finnish" SET DESCR = 'Paneelin paksuus' WHERE IDDESCR = 26060;
UPDATE "Finnish" SET DESCR = 'Sisälevy' WHERE IDDESCR = 26080;
UPDATE "Finnish" SET DESCR = 'Ruuvit' WHERE IDDESCR = 26085;
UPDATE "Finnish" SET DESCR = 'Ulkolevy' WHERE IDDESCR = 26090;
UPDATE "Finnish" SET DESCR = 'Sisäasennus' WHERE IDDESCR = 26100;
UPDATE "Finnish" SET DESCR = 'Ulkoasennus katolla' WHERE IDDESCR = 26107;
UPDATE "Finnish" SET DESCR = 'Mineraalivilla' WHERE IDDESCR = 26130;
UPDATE "Finnish" SET DESCR = 'Sinkitty teräs' WHERE IDDESCR = 26140;
UPDATE "Finnish" SET DESCR = 'Pinnoitettu teräs' WHERE IDDESCR = 26150;
UPDATE "Finnish" SET DESCR = 'Ruostumaton teräs' WHERE IDDESCR = 26160;
UPDATE "Finnish" SET DESCR = 'Esimaalattu teräs' WHERE IDDESCR = 26162;
UPDATE "Finnish" SET DESCR = 'Malli' WHERE IDDESCR = 26180;
UPDATE "Finnish" SET DESCR = 'Koneen koon valinta' WHERE IDDESCR = 26190;
UPDATE "Finnish" SET DESCR = 'Ilmavirta ja malli' WHERE IDDESCR = 26200;
UPDATE "Finnish" SET DESCR = 'Tekninen tila' WHERE IDDESCR = 26220;
UPDATE "Finnish" SET DESCR = 'Ei mitään' WHERE IDDESCR = 26260;
UPDATE "Finnish" SET DESCR = 'Poistoilmavirta' WHERE IDDESCR = 26270;
UPDATE "Finnish" SET DESCR = 'Ulkoasennus' WHERE IDDESCR = 26290;
UPDATE "Finnish" SET DESCR = 'Vasen' WHERE IDDESCR = 26300;
UPDATE "Finnish" SET DESCR = 'Oikea' WHERE IDDESCR = 26310;
UPDATE "Finnish" SET DESCR = 'Vakio' WHERE IDDESCR = 26330;
UPDATE "Finnish" SET DESCR = 'Hygieeninen' WHERE IDDESCR = 26340;
UPDATE "Finnish" SET DESCR = 'Hygieeninen sairaaloihin' WHERE IDDESCR = 26345;
UPDATE "Finnish" SET DESCR = 'Ei pohjakehystä' WHERE IDDESCR = 26350;
UPDATE "Finnish" SET DESCR = 'Pohjakehys 150 mm' WHERE IDDESCR = 26360;
UPDATE "Finnish" SET DESCR = 'Pohjakehys 250 mm' WHERE IDDESCR = 26365;
UPDATE "Finnish" SET DESCR = 'Pohjakehys' WHERE IDDESCR = 26370;
UPDATE "Finnish" SET DESCR = 'Vasen' WHERE IDDESCR = 26380;
UPDATE "Finnish" SET DESCR = 'Oikea' WHERE IDDESCR = 26390;
UPDATE "Finnish" SET DESCR = 'Huoltopuoli' WHERE IDDESCR = 26410;
UPDATE "Finnish" SET DESCR = 'Liitäntäpuoli' WHERE IDDESCR = 26420;
UPDATE "Finnish" SET DESCR = 'Ei liitososia' WHERE IDDESCR = 26450;
UPDATE "Finnish" SET DESCR = 'Kondenssialtaan materiaali' WHERE IDDESCR = 26460;
UPDATE "Finnish" SET DESCR = 'Uusi tarjous' WHERE IDDESCR = 27000;
UPDATE "Finnish" SET DESCR = 'Uusi kone' WHERE IDDESCR = 27005;
UPDATE "Finnish" SET DESCR = 'Asiakkaan viite' WHERE IDDESCR = 27020;
UPDATE "Finnish" SET DESCR = 'Koneen viite' WHERE IDDESCR = 27050;
UPDATE "Finnish" SET DESCR = 'Päivämäärä' WHERE IDDESCR = 27160;
UPDATE "Finnish" SET DESCR = 'Konetyyppi' WHERE IDDESCR = 27580;
UPDATE "Finnish" SET DESCR = 'Monoblokki' WHERE IDDESCR = 27590;
UPDATE "Finnish" SET DESCR = 'Osat' WHERE IDDESCR = 27600;
UPDATE "Finnish" SET DESCR = 'Avaa tarjous' WHERE IDDESCR = 28000;
UPDATE "Finnish" SET DESCR = 'Avaa malliyksikkö' WHERE IDDESCR = 28001;
UPDATE "Finnish" SET DESCR = 'Tarjousnumero' WHERE IDDESCR = 28010;
UPDATE "Finnish" SET DESCR = 'Malliyksikkö' WHERE IDDESCR = 28011;
UPDATE "Finnish" SET DESCR = 'Asiakas' WHERE IDDESCR = 28020;
UPDATE "Finnish" SET DESCR = 'Käyttäjä' WHERE IDDESCR = 29500;
UPDATE "Finnish" SET DESCR = 'Käyttöliittymän kieli' WHERE IDDESCR = 29510;
UPDATE "Finnish" SET DESCR = 'Tulostuskieli' WHERE IDDESCR = 29520;
UPDATE "Finnish" SET DESCR = 'Älä tulosta lisävarusteiden vakioarvoja' WHERE IDDESCR = 29550;
UPDATE "Finnish" SET DESCR = 'Yhteisten tietokantojen kansio' WHERE IDDESCR = 29560;
UPDATE "Finnish" SET DESCR = 'Piirustuskansio' WHERE IDDESCR = 29570;
UPDATE "Finnish" SET DESCR = 'Raporttikansio' WHERE IDDESCR = 29580;
UPDATE "Finnish" SET DESCR = 'Asetukset' WHERE IDDESCR = 29590;
UPDATE "Finnish" SET DESCR = 'Yritys' WHERE IDDESCR = 29610;
UPDATE "Finnish" SET DESCR = 'Puhelin' WHERE IDDESCR = 29620;
UPDATE "Finnish" SET DESCR = 'Faksi' WHERE IDDESCR = 29630;
UPDATE "Finnish" SET DESCR = 'Matkapuhelin' WHERE IDDESCR = 29640;
UPDATE "Finnish" SET DESCR = 'Sähköpostiosoite' WHERE IDDESCR = 29650;
UPDATE "Finnish" SET DESCR = 'Yläreunus' WHERE IDDESCR = 29670;
UPDATE "Finnish" SET DESCR = 'Vasen reunus' WHERE IDDESCR = 29680;
UPDATE "Finnish" SET DESCR = 'Alareunus' WHERE IDDESCR = 29690;
UPDATE "Finnish" SET DESCR = 'Oikea reunus' WHERE IDDESCR = 29700;
UPDATE "Finnish" SET DESCR = 'Tarjouksella tai koneella ei ole avainta: mitään ei tallennettu.' WHERE IDDESCR = 30000;
UPDATE "Finnish" SET DESCR = 'Valittuun malliin ei sovi levylämmönsiirrin.' WHERE IDDESCR = 30240;
UPDATE "Finnish" SET DESCR = 'Tarjousta ei voitu lukea tai tiedostoa ei voitu luoda.' WHERE IDDESCR = 60000;
UPDATE "Finnish" SET DESCR = 'Tarjous viety tiedostoon %s' WHERE IDDESCR = 60020;
UPDATE "Finnish" SET DESCR = 'Tarjouksen tuonti' WHERE IDDESCR = 60030;
UPDATE "Finnish" SET DESCR = 'Edustaja' WHERE IDDESCR = 60040;
UPDATE "Finnish" SET DESCR = 'Tarjous' WHERE IDDESCR = 60050;
UPDATE "Finnish" SET DESCR = 'Tiedosto ei ole tarjouksen siirtotiedosto, eikä sitä voi tuoda.' WHERE IDDESCR = 60060;
UPDATE "Finnish" SET DESCR = 'Tuodaan konetta %d' WHERE IDDESCR = 60070;
UPDATE "Finnish" SET DESCR = 'Tuodaan tarjousta' WHERE IDDESCR = 60080;
UPDATE "Finnish" SET DESCR = 'Tarjous tuotu.' WHERE IDDESCR = 60090;
UPDATE "Finnish" SET DESCR = 'Tuotantoluettelo' WHERE IDDESCR = 70719;
UPDATE "Finnish" SET DESCR = 'Lämpökatko' WHERE IDDESCR = 90260;
UPDATE "Finnish" SET DESCR = 'Kopioi kone' WHERE IDDESCR = 90355;
UPDATE "Finnish" SET DESCR = 'Hygieeninen toteutus' WHERE IDDESCR = 90520;
UPDATE "Finnish" SET DESCR = 'Tarjousta ei voitu tallentaa.' WHERE IDDESCR = 97120;
UPDATE "Finnish" SET DESCR = 'Vakiorakenteinen runko' WHERE IDDESCR = 103000;
UPDATE "Finnish" SET DESCR = 'Erikoisrakenteinen runko' WHERE IDDESCR = 103010;
UPDATE "Finnish" SET DESCR = 'ulkoasennukseen' WHERE IDDESCR = 103020;
UPDATE "Finnish" SET DESCR = 'sisäasennukseen, hygieeninen malli' WHERE IDDESCR = 103030;
UPDATE "Finnish" SET DESCR = 'sisäasennukseen' WHERE IDDESCR = 103040;
UPDATE "Finnish" SET DESCR = 'kattoasennukseen' WHERE IDDESCR = 103050;
UPDATE "Finnish" SET DESCR = 'tekninen tila vasemmalla' WHERE IDDESCR = 103060;
UPDATE "Finnish" SET DESCR = 'tekninen tila oikealla' WHERE IDDESCR = 103070;
UPDATE "Finnish" SET DESCR = 'tekninen tila molemmin puolin' WHERE IDDESCR = 103080;
UPDATE "Finnish" SET DESCR = 'alumiiniprofiilirunko, 40 mm sarja' WHERE IDDESCR = 103100;
UPDATE "Finnish" SET DESCR = 'alumiiniprofiilirunko, 50 mm sarja' WHERE IDDESCR = 103110;
UPDATE "Finnish" SET DESCR = 'sisälevy sinkittyä terästä' WHERE IDDESCR = 103140;
UPDATE "Finnish" SET DESCR = 'sisälevy alumiinia' WHERE IDDESCR = 103150;
UPDATE "Finnish" SET DESCR = 'sisälevy ruostumatonta terästä' WHERE IDDESCR = 103160;
UPDATE "Finnish" SET DESCR = 'levy ruostumatonta terästä AISI 316' WHERE IDDESCR = 103162;
UPDATE "Finnish" SET DESCR = 'sisälevy muovipinnoitettua terästä' WHERE IDDESCR = 103170;
UPDATE "Finnish" SET DESCR = 'sisälevy esimaalattua terästä' WHERE IDDESCR = 103180;
UPDATE "Finnish" SET DESCR = 'ulkolevy sinkittyä terästä' WHERE IDDESCR = 103190;
UPDATE "Finnish" SET DESCR = 'ulkolevy alumiinia' WHERE IDDESCR = 103200;
UPDATE "Finnish" SET DESCR = 'ulkolevy ruostumatonta terästä' WHERE IDDESCR = 103210;
UPDATE "Finnish" SET DESCR = 'ulkolevy muovipinnoitettua terästä' WHERE IDDESCR = 103220;
UPDATE "Finnish" SET DESCR = 'ulkolevy esimaalattua terästä' WHERE IDDESCR = 103230;
UPDATE "Finnish" SET DESCR = 'kaksoislevypaneelit, paksuus 50 mm' WHERE IDDESCR = 103240;
UPDATE "Finnish" SET DESCR = 'kaksoislevypaneelit, paksuus 100 mm' WHERE IDDESCR = 103250;
UPDATE "Finnish" SET DESCR = 'polyuretaanivaahtoeristys' WHERE IDDESCR = 103280;
UPDATE "Finnish" SET DESCR = 'mineraalivillaeristys' WHERE IDDESCR = 103290;
UPDATE "Finnish" SET DESCR = 'lämpökatkolla' WHERE IDDESCR = 103300;
UPDATE "Finnish" SET DESCR = 'sinkityt ruuvit' WHERE IDDESCR = 103310;
UPDATE "Finnish" SET DESCR = 'ruostumattomat ruuvit' WHERE IDDESCR = 103320;
UPDATE "Finnish" SET DESCR = 'piiloruuvit' WHERE IDDESCR = 103330;
UPDATE "Finnish" SET DESCR = 'kondenssiallas alumiinia' WHERE IDDESCR = 103340;
UPDATE "Finnish" SET DESCR = 'kondenssiallas ruostumatonta terästä' WHERE IDDESCR = 103350;
UPDATE "Finnish" SET DESCR = 'kondenssiallas sinkittyä terästä' WHERE IDDESCR = 103360;
UPDATE "Finnish" SET DESCR = 'Kirjoitetaan erittelyä' WHERE IDDESCR = 104000;
UPDATE "Finnish" SET DESCR = 'tallennettu kohteeseen' WHERE IDDESCR = 104030;
UPDATE "Finnish" SET DESCR = 'Pellin materiaali' WHERE IDDESCR = 165840;
UPDATE "Finnish" SET DESCR = 'Vientikansio' WHERE IDDESCR = 166580;
UPDATE "Finnish" SET DESCR = 'Vakiokoneet' WHERE IDDESCR = 166590;
UPDATE "Finnish" SET DESCR = 'PDF-kansio' WHERE IDDESCR = 166610;
UPDATE "Finnish" SET DESCR = 'RTF-kansio' WHERE IDDESCR = 166620;
UPDATE "Finnish" SET DESCR = 'Kysy vietävän tiedoston kansio ja nimi' WHERE IDDESCR = 166630;
UPDATE "Finnish" SET DESCR = 'Vaihda tulo ja poisto' WHERE IDDESCR = 167140;
UPDATE "Finnish" SET DESCR = 'Ilmavirrat m3/h ja m3/s' WHERE IDDESCR = 167180;
UPDATE "Finnish" SET DESCR = 'Pakkaus' WHERE IDDESCR = 167220;
UPDATE "Finnish" SET DESCR = 'Malliyksiköt' WHERE IDDESCR = 400080;
UPDATE "Finnish" SET DESCR = 'Kesä' WHERE IDDESCR = 412180;
UPDATE "Finnish" SET DESCR = 'Talvi' WHERE IDDESCR = 412190;
UPDATE "Finnish" SET DESCR = 'Mitoita lämmöntalteenotto' WHERE IDDESCR = 412200;
UPDATE "Finnish" SET DESCR = 'Mitoita jälkilämmityspatteri' WHERE IDDESCR = 412210;
UPDATE "Finnish" SET DESCR = 'Laske ilmankäsittely' WHERE IDDESCR = 412220;
UPDATE "Finnish" SET DESCR = 'Ulkoilmapelti takana (esimerkki)' WHERE IDDESCR = 510062;
UPDATE "Finnish" SET DESCR = 'Yläpelti (esimerkki)' WHERE IDDESCR = 510093;
UPDATE "Finnish" SET DESCR = 'Sivupelti (esimerkki)' WHERE IDDESCR = 510094;
UPDATE "Finnish" SET DESCR = 'Elektrodihöyrykostutin (esimerkki)' WHERE IDDESCR = 510209;
UPDATE "Finnish" SET DESCR = 'Vastushöyrykostutin (esimerkki)' WHERE IDDESCR = 510210;
UPDATE "Finnish" SET DESCR = 'Pystykoneen etupelti (esimerkki)' WHERE IDDESCR = 510229;
UPDATE "Finnish" SET DESCR = 'Höyrykostutin höyryputkilla (esimerkki)' WHERE IDDESCR = 510306;
UPDATE "Finnish" SET DESCR = 'Ulkoilmapelti päällä (esimerkki)' WHERE IDDESCR = 510473;
UPDATE "Finnish" SET DESCR = 'Paineilmasumutin (esimerkki)' WHERE IDDESCR = 510558;
UPDATE "Finnish" SET DESCR = 'Pelti piirretty lämmöntalteenoton kanssa (esimerkki)' WHERE IDDESCR = 510605;
UPDATE "Finnish" SET DESCR = 'Korkeapainevesisumutin (esimerkki)' WHERE IDDESCR = 510606;
UPDATE "Finnish" SET DESCR = 'Oma pelti (esimerkki)' WHERE IDDESCR = 510607;
UPDATE "Finnish" SET DESCR = 'Ei peltejä (esimerkki)' WHERE IDDESCR = 510661;
UPDATE "Finnish" SET DESCR = 'Pelti sivulla (esimerkki)' WHERE IDDESCR = 510662;
UPDATE "Finnish" SET DESCR = 'Suodatinluokka M5 (esimerkki)' WHERE IDDESCR = 510668;
UPDATE "Finnish" SET DESCR = 'Imukartio (esimerkki)' WHERE IDDESCR = 510819;
UPDATE "Finnish" SET DESCR = 'Ei imukartiota (esimerkki)' WHERE IDDESCR = 510820;
UPDATE "Finnish" SET DESCR = 'Vain puhallin komponenttina (esimerkki)' WHERE IDDESCR = 510828;
UPDATE "Finnish" SET DESCR = 'Täydellinen puhallinosa (esimerkki)' WHERE IDDESCR = 510829;
UPDATE "Finnish" SET DESCR = 'Suodatinluokka F7 (esimerkki)' WHERE IDDESCR = 510843;

-- the print set-up, which also offers a PDF file
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908060, 'PDF file'),
    (2, 908061, 'PDF &file:'),
    (2, 908062, 'Give the name of the PDF file.'),
    (2, 908063, 'P&ortrait'),
    (2, 908064, 'L&andscape'),
    (2, 908065, 'Print Setup'),
    (2, 908066, 'Printer'),
    (2, 908067, '&Name:'),
    (2, 908068, 'Paper'),
    (2, 908069, 'Si&ze:'),
    (2, 908070, 'Orientation'),
    (2, 908071, 'The printer %1 is not available.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908060, 'File PDF'),
    (2, 908061, '&File PDF:'),
    (2, 908062, 'Indicare il nome del file PDF.'),
    (2, 908063, '&Verticale'),
    (2, 908064, '&Orizzontale'),
    (2, 908065, 'Imposta stampante'),
    (2, 908066, 'Stampante'),
    (2, 908067, '&Nome:'),
    (2, 908068, 'Carta'),
    (2, 908069, '&Formato:'),
    (2, 908070, 'Orientamento'),
    (2, 908071, 'La stampante %1 non è disponibile.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908060, 'PDF-tiedosto'),
    (2, 908061, 'PDF-&tiedosto:'),
    (2, 908062, 'Anna PDF-tiedoston nimi.'),
    (2, 908063, 'P&ysty'),
    (2, 908064, '&Vaaka'),
    (2, 908065, 'Tulostimen asetukset'),
    (2, 908066, 'Tulostin'),
    (2, 908067, '&Nimi:'),
    (2, 908068, 'Paperi'),
    (2, 908069, '&Koko:'),
    (2, 908070, 'Suunta'),
    (2, 908071, 'Tulostin %1 ei ole käytettävissä.');
UPDATE "Finnish" SET DESCR = 'Luettelotaulukko puuttuu.' WHERE IDDESCR = 1200030;
UPDATE "Finnish" SET DESCR = 'Koneelle ei ole valittu mallia.' WHERE IDDESCR = 1200050;
