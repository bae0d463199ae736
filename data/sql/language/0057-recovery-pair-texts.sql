-- Messages of the run-around pair's calculation: a pair below the ecodesign minimum efficiency,
-- glycol that freezes in the loop, and a pair whose two coils do not make a pair.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47900, 'The glycol mixture freezes above the fluid outlet temperature: raise the glycol share.'),
    (2, 119956, 'The thermal efficiency of the pair is below 68 %, the ecodesign minimum of a run-around system.'),
    (2, 166980, 'No pair: one coil must be in the outdoor air and one in the exhaust air, with inlet temperatures more than 5 K apart.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47900, 'La miscela di glicole gela sopra la temperatura di uscita del fluido: aumentare la percentuale di glicole.'),
    (2, 119956, 'L''efficienza termica della coppia è inferiore al 68 %, il minimo ecodesign di un sistema a batterie accoppiate.'),
    (2, 166980, 'Nessuna coppia: una batteria deve stare nell''aria esterna e una nell''aria espulsa, con temperature di ingresso distanti più di 5 K.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 47900, 'Glykoliseos jäätyy nesteen lähtölämpötilaa korkeammassa lämpötilassa: nosta glykolipitoisuutta.'),
    (2, 119956, 'Parin lämpötilahyötysuhde on alle 68 %, joka on nestekiertoisen lämmöntalteenoton ekosuunnittelun vähimmäisvaatimus.'),
    (2, 166980, 'Ei paria: toisen patterin on oltava ulkoilmassa ja toisen poistoilmassa, ja niiden tulolämpötilojen eron on oltava yli 5 K.');
