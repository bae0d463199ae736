-- The coil rating's remark 10400: a design that goes past its target by more than the coil's
-- tolerance class (2 K or 5 % for class 1, 4 K or 10 % for class 2). The design already has the
-- fewest rows that reach the target.
UPDATE "English" SET DESCR = 'The coil goes past its target by more than its tolerance: the air leaves warmer or colder, or the duty is larger, than asked for. A wider fin pitch, another geometry or another fluid temperature brings it nearer.' WHERE IDDESCR = 1140740;
UPDATE "Italiano" SET DESCR = 'La batteria supera l''obiettivo oltre la sua tolleranza: l''aria esce più calda o più fredda, o la potenza è maggiore, di quanto richiesto. Un passo alette più largo, un''altra geometria o un''altra temperatura del fluido la avvicinano.' WHERE IDDESCR = 1140740;
UPDATE "Finnish" SET DESCR = 'Patteri ylittää tavoitteensa yli toleranssinsa: ilma lähtee pyydettyä lämpimämpänä tai kylmempänä, tai teho on pyydettyä suurempi. Harvempi lamellijako, toinen geometria tai toinen nesteen lämpötila tuo sen lähemmäs.' WHERE IDDESCR = 1140740;
