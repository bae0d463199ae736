-- Names of the coil fields whose kind a list of the coil form chooses, with their units: the duty
-- (a capacity, the outlet air or the rows), the water coil's fluid side (outlet temperature,
-- temperature change or flow) and the refrigerant values of the direct-expansion coils. The
-- refusal of a value outside its range names them. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975170, 'Coil capacity (kW)'),
    (3, 975171, 'Coil capacity (kcal/h)'),
    (3, 975172, 'Outlet air temperature (°C)'),
    (3, 975173, 'Number of rows'),
    (3, 975174, 'Fluid outlet temperature (°C)'),
    (3, 975175, 'Fluid temperature difference (K)'),
    (3, 975176, 'Fluid flow (l/s)'),
    (3, 975177, 'Fluid flow (m³/h)'),
    (3, 975178, 'Fluid flow (l/h)'),
    (3, 975179, 'Condensing pressure (bar)'),
    (3, 975180, 'Superheat (K)'),
    (3, 975181, 'Subcooling (K)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975170, 'Potenza della batteria (kW)'),
    (3, 975171, 'Potenza della batteria (kcal/h)'),
    (3, 975172, 'Temperatura aria in uscita (°C)'),
    (3, 975173, 'Numero di ranghi'),
    (3, 975174, 'Temperatura uscita fluido (°C)'),
    (3, 975175, 'Salto termico del fluido (K)'),
    (3, 975176, 'Portata fluido (l/s)'),
    (3, 975177, 'Portata fluido (m³/h)'),
    (3, 975178, 'Portata fluido (l/h)'),
    (3, 975179, 'Pressione di condensazione (bar)'),
    (3, 975180, 'Surriscaldamento (K)'),
    (3, 975181, 'Sottoraffreddamento (K)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 975170, 'Patterin teho (kW)'),
    (3, 975171, 'Patterin teho (kcal/h)'),
    (3, 975172, 'Lähtöilman lämpötila (°C)'),
    (3, 975173, 'Putkirivien määrä'),
    (3, 975174, 'Nesteen lähtölämpötila (°C)'),
    (3, 975175, 'Nesteen lämpötilaero (K)'),
    (3, 975176, 'Nesteen virtaama (l/s)'),
    (3, 975177, 'Nesteen virtaama (m³/h)'),
    (3, 975178, 'Nesteen virtaama (l/h)'),
    (3, 975179, 'Lauhtumispaine (bar)'),
    (3, 975180, 'Tulistus (K)'),
    (3, 975181, 'Alijäähdytys (K)');
