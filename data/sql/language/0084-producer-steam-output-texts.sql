-- A producer's steam humidifier asked for more steam than it gives says so. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993570, 'The producer''s humidifier cannot bring the air to %1 %: that takes %2 kg/h of steam, and it gives at most %3 kg/h. Choose a larger humidifier or type a lower outlet humidity.'),
    (2, 993571, 'The producer''s humidifier gives at most %1 kg/h of steam, not %2 kg/h. Choose a larger humidifier or type a smaller steam flow.'),
    (2, 993572, 'The producer''s humidifier gives at most %1 kg/h of steam, while its efficiency calls for %2 kg/h: it is calculated with %1 kg/h, and the air leaves at %3 %.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993570, 'L''umidificatore del produttore non può portare l''aria al %1 %: servono %2 kg/h di vapore, e ne produce al massimo %3 kg/h. Scegliere un umidificatore più grande o digitare un''umidità in uscita più bassa.'),
    (2, 993571, 'L''umidificatore del produttore produce al massimo %1 kg/h di vapore, non %2 kg/h. Scegliere un umidificatore più grande o digitare una portata di vapore minore.'),
    (2, 993572, 'L''umidificatore del produttore produce al massimo %1 kg/h di vapore, mentre il suo rendimento ne richiede %2 kg/h: è calcolato con %1 kg/h, e l''aria esce al %3 %.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993570, 'Valmistajan kostutin ei voi nostaa ilman kosteutta arvoon %1 %: siihen tarvitaan %2 kg/h höyryä, ja se tuottaa enintään %3 kg/h. Valitse suurempi kostutin tai kirjoita pienempi lähtökosteus.'),
    (2, 993571, 'Valmistajan kostutin tuottaa enintään %1 kg/h höyryä, ei %2 kg/h. Valitse suurempi kostutin tai kirjoita pienempi höyryvirta.'),
    (2, 993572, 'Valmistajan kostutin tuottaa enintään %1 kg/h höyryä, mutta sen hyötysuhde vaatii %2 kg/h: se lasketaan %1 kg/h:n höyryllä, ja ilma lähtee %3 %:n kosteudessa.');
