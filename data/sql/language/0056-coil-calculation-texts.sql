-- Messages of the coil calculation: the checks of a coil's inputs before it is rated, and the
-- advice after a rating with many rows or hot outlet air.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 1000001, 'The P30 geometry is not available: choose another geometry.'),
    (2, 1100000, 'Choose the geometry of the coil.'),
    (2, 30120, 'With no fan before the coil the air may not leave it at 60 °C or more: the fan after it would not stand the heat. Lower the outlet air temperature.'),
    (2, 30130, 'Air entering the coil at 60 °C or more is too hot for it: lower the inlet air temperature.'),
    (2, 30180, 'Water at 99 °C or more needs a stronger tube than the first one of the list: choose another tube.'),
    (2, 30190, 'Water at 140 °C or more needs a stronger tube than the second one of the list: choose another tube.'),
    (2, 30200, 'The coil needs more rows than advised: a larger unit or a smaller duty gives a better coil.'),
    (2, 47470, 'The air and fluid temperatures do not fit the duty: to heat, the fluid must be warmer than the air, to cool colder, and the outlet air must lie between the inlet air and the fluid.'),
    (2, 47480, 'The unit gives this coil no finned face: choose the model and the sizes of the unit first.'),
    (2, 47490, 'The fluid or air temperatures are outside the limits of this coil: check the fluid inlet and outlet and the inlet air.'),
    (2, 47510, 'Enter the condensing temperature or the condensing pressure.'),
    (2, 47515, 'The outlet air temperature must stay below the condensing temperature.'),
    (2, 47560, 'Enter a maximum fluid pressure drop or a number of circuits above 0.'),
    (2, 47580, 'The glycol share may not exceed 50 %.'),
    (2, 47620, 'The coil has no air flow: enter the air flow of the unit first.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 1000001, 'La geometria P30 non è disponibile: sceglierne un''altra.'),
    (2, 1100000, 'Scegliere la geometria della batteria.'),
    (2, 30120, 'Senza ventilatore prima della batteria l''aria non può uscirne a 60 °C o più: il ventilatore a valle non reggerebbe il calore. Abbassare la temperatura dell''aria in uscita.'),
    (2, 30130, 'L''aria che entra nella batteria a 60 °C o più è troppo calda: abbassare la temperatura dell''aria in ingresso.'),
    (2, 30180, 'L''acqua a 99 °C o più richiede un tubo più robusto del primo dell''elenco: scegliere un altro tubo.'),
    (2, 30190, 'L''acqua a 140 °C o più richiede un tubo più robusto del secondo dell''elenco: scegliere un altro tubo.'),
    (2, 30200, 'La batteria richiede più ranghi di quelli consigliati: una macchina più grande o una resa minore danno una batteria migliore.'),
    (2, 47470, 'Le temperature dell''aria e del fluido non sono adatte alla resa: per riscaldare il fluido deve essere più caldo dell''aria, per raffreddare più freddo, e l''aria in uscita deve stare tra l''aria in ingresso e il fluido.'),
    (2, 47480, 'La macchina non dà a questa batteria una superficie alettata: scegliere prima il modello e le dimensioni della macchina.'),
    (2, 47490, 'Le temperature del fluido o dell''aria sono fuori dai limiti di questa batteria: controllare ingresso e uscita del fluido e l''aria in ingresso.'),
    (2, 47510, 'Inserire la temperatura o la pressione di condensazione.'),
    (2, 47515, 'La temperatura dell''aria in uscita deve restare sotto la temperatura di condensazione.'),
    (2, 47560, 'Inserire una perdita di carico massima del fluido o un numero di circuiti maggiore di 0.'),
    (2, 47580, 'La percentuale di glicole non può superare il 50 %.'),
    (2, 47620, 'La batteria non ha portata d''aria: inserire prima la portata della macchina.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 1000001, 'Geometria P30 ei ole saatavilla: valitse toinen geometria.'),
    (2, 1100000, 'Valitse patterin geometria.'),
    (2, 30120, 'Kun patterin edellä ei ole puhallinta, ilma ei saa lähteä siitä 60 °C:n tai sitä lämpimämpänä: sen jälkeinen puhallin ei kestäisi lämpöä. Laske lähtöilman lämpötilaa.'),
    (2, 30130, 'Patteriin vähintään 60 °C:n lämpöisenä tuleva ilma on sille liian kuumaa: laske tuloilman lämpötilaa.'),
    (2, 30180, 'Vähintään 99 °C:n vesi vaatii luettelon ensimmäistä vahvemman putken: valitse toinen putki.'),
    (2, 30190, 'Vähintään 140 °C:n vesi vaatii luettelon toista vahvemman putken: valitse toinen putki.'),
    (2, 30200, 'Patteri tarvitsee suositeltua enemmän putkirivejä: suurempi kone tai pienempi teho antaa paremman patterin.'),
    (2, 47470, 'Ilman ja nesteen lämpötilat eivät sovi tehoon: lämmitettäessä nesteen on oltava ilmaa lämpimämpää, jäähdytettäessä kylmempää, ja lähtöilman on oltava tuloilman ja nesteen välillä.'),
    (2, 47480, 'Kone ei anna tälle patterille lamellipintaa: valitse ensin koneen malli ja koot.'),
    (2, 47490, 'Nesteen tai ilman lämpötilat ovat tämän patterin rajojen ulkopuolella: tarkista nesteen tulo ja lähtö sekä tuloilma.'),
    (2, 47510, 'Anna lauhtumislämpötila tai lauhtumispaine.'),
    (2, 47515, 'Lähtöilman lämpötilan on jäätävä lauhtumislämpötilan alapuolelle.'),
    (2, 47560, 'Anna nesteen suurin painehäviö tai piirien määrä, joka on suurempi kuin 0.'),
    (2, 47580, 'Glykolin osuus saa olla enintään 50 %.'),
    (2, 47620, 'Patterilla ei ole ilmavirtaa: anna ensin koneen ilmavirta.');
