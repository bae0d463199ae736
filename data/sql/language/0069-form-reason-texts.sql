-- Why a form gives no result. The plate exchanger's selection: no flow on a side, and no pack that
-- meets the least efficiency (%1, %) within the most pressure drop (%2, Pa). The spray nozzles:
-- their efficiency is reckoned from inlet air above -10 °C. A condenser rated to an outlet air
-- temperature that heats the air past it. The wait window of the price detail. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908603, 'The plate exchanger is rated at its outdoor and exhaust air flows: give both a flow above 0.'),
    (2, 908604, 'No plate pack of this model gives at least %1 % efficiency with at most %2 Pa: lower the efficiency or allow more pressure drop.'),
    (2, 908605, 'The humidifier''s efficiency is reckoned from inlet air above -10 °C: give a warmer inlet air.'),
    (2, 908606, 'The coil heats the air more than 2 K above the outlet temperature asked for: its smallest rating gives more heat than needed. A lower steam pressure or condensing temperature brings the outlet nearer.'),
    (2, 908607, 'Pricing the unit''s sections for the price detail');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908603, 'Il recuperatore a piastre si calcola con le portate di aria esterna e di espulsione: dare a entrambe una portata maggiore di 0.'),
    (2, 908604, 'Nessun pacco a piastre di questo modello dà almeno il %1 % di efficienza con al massimo %2 Pa: ridurre l''efficienza o ammettere più perdita di carico.'),
    (2, 908605, 'Il rendimento dell''umidificatore si calcola con aria in ingresso sopra i -10 °C: dare un''aria in ingresso più calda.'),
    (2, 908606, 'La batteria scalda l''aria più di 2 K oltre la temperatura di uscita richiesta: la sua resa minima dà più calore del necessario. Una pressione del vapore o una temperatura di condensazione più bassa avvicina l''uscita.'),
    (2, 908607, 'Calcolo del prezzo delle sezioni per il dettaglio prezzi');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908603, 'Levylämmönsiirrin mitoitetaan ulkoilma- ja poistoilmavirralla: anna kummallekin ilmavirta, joka on yli 0.'),
    (2, 908604, 'Mikään tämän mallin levypaketti ei anna vähintään %1 %:n hyötysuhdetta enintään %2 Pa:n painehäviöllä: laske hyötysuhdetta tai salli suurempi painehäviö.'),
    (2, 908605, 'Kostuttimen hyötysuhde lasketaan yli -10 °C:n tuloilmasta: anna lämpimämpi tuloilma.'),
    (2, 908606, 'Patteri lämmittää ilman yli 2 K pyydettyä lähtölämpötilaa lämpimämmäksi: sen pienin mitoitus antaa tarvittavaa enemmän lämpöä. Pienempi höyryn paine tai lauhtumislämpötila tuo lähtölämpötilan lähemmäs.'),
    (2, 908607, 'Koneen osien hinnoittelu hintaerittelyä varten');
