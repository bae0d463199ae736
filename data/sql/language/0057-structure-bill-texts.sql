-- Texts of the casing's structure bill: the frame, omega, corner, joint, gasket, base-sheet and
-- packing rows of a module.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155000, 'Frame profiles'),
    (2, 155010, 'Omega profiles'),
    (2, 155020, 'Frame corners'),
    (2, 155030, 'Omega joints'),
    (2, 155080, 'Gaskets'),
    (2, 155090, 'Base sheet'),
    (2, 155110, 'Packing');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155000, 'Profili telaio'),
    (2, 155010, 'Profili omega'),
    (2, 155020, 'Angolari telaio'),
    (2, 155030, 'Giunti omega'),
    (2, 155080, 'Guarnizioni'),
    (2, 155090, 'Lamiera di base'),
    (2, 155110, 'Imballo');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 155000, 'Runkoprofiilit'),
    (2, 155010, 'Omegaprofiilit'),
    (2, 155020, 'Runkokulmat'),
    (2, 155030, 'Omegaliitokset'),
    (2, 155080, 'Tiivisteet'),
    (2, 155090, 'Pohjapelti'),
    (2, 155110, 'Pakkaus');
