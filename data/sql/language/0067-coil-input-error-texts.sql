-- Texts of the coil library's input errors, one per input that stops a rating (the geometry, the
-- sizes, the air, the fins, the rows, a value that is no number, the glycol, the fluid), in place
-- of the one text of the whole input class. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47401, 'The coil cannot be rated: the coil library does not rate its geometry. Choose another geometry.'),
    (2, 47402, 'The coil cannot be rated: its finned length or height is none, or the height is below one tube pitch. Check the unit''s size and the coil''s sizes.'),
    (2, 47403, 'The coil cannot be rated: the air flow is none, the face velocity lies outside 0.3 to 6.0 m/s, or the inlet air is no state of moist air. Check the air flow and the inlet air.'),
    (2, 47404, 'The coil cannot be rated: the fin pitch lies outside 1.5 to 12.5 mm, or the fin is too thick for it. Choose another fin pitch or fin.'),
    (2, 47405, 'The coil cannot be rated: the rows lie outside 1 to 14. Check the rows.'),
    (2, 47406, 'The coil cannot be rated: one of its values is no number (a tube or fin not chosen?). Check the tube, the fin and the values of the form.'),
    (2, 47407, 'The coil cannot be rated: the glycol share lies outside 0 to 60 %. Check the glycol.'),
    (2, 47408, 'The coil cannot be rated: the coil library does not know its fluid or refrigerant. Choose another fluid.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47401, 'La batteria non può essere calcolata: la libreria di calcolo non tratta la sua geometria. Scegliere un''altra geometria.'),
    (2, 47402, 'La batteria non può essere calcolata: la lunghezza o l''altezza alettata è nulla, o l''altezza è inferiore a un passo tubi. Controllare le dimensioni della macchina e della batteria.'),
    (2, 47403, 'La batteria non può essere calcolata: la portata d''aria è nulla, la velocità frontale è fuori dall''intervallo da 0,3 a 6,0 m/s, o l''aria in ingresso non è uno stato di aria umida. Controllare la portata e l''aria in ingresso.'),
    (2, 47404, 'La batteria non può essere calcolata: il passo alette è fuori dall''intervallo da 1,5 a 12,5 mm, o l''aletta è troppo spessa per esso. Scegliere un altro passo alette o un''altra aletta.'),
    (2, 47405, 'La batteria non può essere calcolata: i ranghi sono fuori dall''intervallo da 1 a 14. Controllare i ranghi.'),
    (2, 47406, 'La batteria non può essere calcolata: uno dei suoi valori non è un numero (tubo o aletta non scelti?). Controllare il tubo, l''aletta e i valori della maschera.'),
    (2, 47407, 'La batteria non può essere calcolata: la percentuale di glicole è fuori dall''intervallo da 0 a 60 %. Controllare il glicole.'),
    (2, 47408, 'La batteria non può essere calcolata: la libreria di calcolo non conosce il suo fluido o refrigerante. Scegliere un altro fluido.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47401, 'Patteria ei ole laskettavissa: laskentakirjasto ei laske sen geometriaa. Valitse toinen geometria.'),
    (2, 47402, 'Patteria ei ole laskettavissa: sen lamellipituus tai -korkeus on nolla, tai korkeus on alle yhden putkijaon. Tarkista koneen ja patterin mitat.'),
    (2, 47403, 'Patteria ei ole laskettavissa: ilmavirta on nolla, otsapintanopeus on välin 0,3–6,0 m/s ulkopuolella, tai tuloilma ei ole kostean ilman tila. Tarkista ilmavirta ja tuloilma.'),
    (2, 47404, 'Patteria ei ole laskettavissa: lamellijako on välin 1,5–12,5 mm ulkopuolella, tai lamelli on sille liian paksu. Valitse toinen lamellijako tai lamelli.'),
    (2, 47405, 'Patteria ei ole laskettavissa: rivimäärä on välin 1–14 ulkopuolella. Tarkista rivit.'),
    (2, 47406, 'Patteria ei ole laskettavissa: jokin sen arvoista ei ole luku (putki tai lamelli valitsematta?). Tarkista putki, lamelli ja lomakkeen arvot.'),
    (2, 47407, 'Patteria ei ole laskettavissa: glykolipitoisuus on välin 0–60 % ulkopuolella. Tarkista glykoli.'),
    (2, 47408, 'Patteria ei ole laskettavissa: laskentakirjasto ei tunne sen nestettä tai kylmäainetta. Valitse toinen neste.');
