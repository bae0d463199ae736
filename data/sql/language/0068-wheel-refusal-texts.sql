-- Why the heat wheel's selection chose no wheel: no flow on a side, no wheel in the unit's model,
-- and no wheel that meets the least efficiency (%1, %) within the most pressure drop (%2, Pa).

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908600, 'The wheel is rated at its outdoor and exhaust air flows: give both a flow above 0.'),
    (2, 908601, 'The unit''s model has no heat wheel in the catalogue: choose another model in the size selection.'),
    (2, 908602, 'No wheel of this model gives at least %1 % dry efficiency with at most %2 Pa on each side: lower the efficiency or allow more pressure drop.');
INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908600, 'Il recuperatore si calcola con le portate di aria esterna e di espulsione: dare a entrambe una portata maggiore di 0.'),
    (2, 908601, 'Il modello della macchina non ha recuperatori rotativi a catalogo: scegliere un altro modello nella selezione della grandezza.'),
    (2, 908602, 'Nessun rotore di questo modello dà almeno il %1 % di efficienza secca con al massimo %2 Pa per lato: ridurre l''efficienza o ammettere più perdita di carico.');
INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 908600, 'Kiekko mitoitetaan ulkoilma- ja poistoilmavirralla: anna kummallekin ilmavirta, joka on yli 0.'),
    (2, 908601, 'Koneen mallilla ei ole luettelossa pyörivää lämmöntalteenottoa: valitse toinen malli kokovalinnassa.'),
    (2, 908602, 'Mikään tämän mallin kiekko ei anna vähintään %1 %:n kuivaa hyötysuhdetta enintään %2 Pa:n painehäviöllä kummallakin puolella: laske hyötysuhdetta tai salli suurempi painehäviö.');
