-- The condenser and evaporator forms: the refrigerant condenser's name, the condenser's duty and
-- steam entries, the evaporator's separator and the captions of the two forms' fluid side.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 10215, 'Refrigerant condenser coil'),
    (2, 47251, 'Outlet air temp. (°C)'),
    (2, 47290, 'Steam'),
    (2, 20190, 'Droplet separator'),
    (2, 992500, 'Condensing temp.'),
    (2, 992501, 'Cond. pressure (bar)'),
    (2, 992502, 'Evaporating temp.'),
    (2, 992503, 'Superheat (K)'),
    (2, 992504, 'Subcooling (K)'),
    (2, 992505, 'Fluid flow (l/s)'),
    (2, 992506, 'Imposed circuits'),
    (2, 992507, 'Drain pan'),
    (2, 992508, 'Flow (kg/h)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 10215, 'Batteria condensante a refrigerante'),
    (2, 47251, 'Temp. aria uscita (°C)'),
    (2, 47290, 'Vapore'),
    (2, 20190, 'Separatore di gocce'),
    (2, 992500, 'Temp. condensazione'),
    (2, 992501, 'Press. cond. (bar)'),
    (2, 992502, 'Temp. evaporazione'),
    (2, 992503, 'Surriscaldamento (K)'),
    (2, 992504, 'Sottoraffreddamento (K)'),
    (2, 992505, 'Portata fluido (l/s)'),
    (2, 992506, 'Circuiti imposti'),
    (2, 992507, 'Bacinella'),
    (2, 992508, 'Portata (kg/h)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (1, 10215, 'Kylmäainelauhdutinpatteri'),
    (2, 47251, 'Poistuvan ilman lämpötila (°C)'),
    (2, 47290, 'Höyry'),
    (2, 20190, 'Pisaranerotin'),
    (2, 992500, 'Lauhtumislämpötila'),
    (2, 992501, 'Lauhtumispaine (bar)'),
    (2, 992502, 'Höyrystymislämpötila'),
    (2, 992503, 'Tulistus (K)'),
    (2, 992504, 'Alijäähdytys (K)'),
    (2, 992505, 'Nestevirta (l/s)'),
    (2, 992506, 'Määrätyt piirit'),
    (2, 992507, 'Tippa-allas'),
    (2, 992508, 'Virtaus (kg/h)');
