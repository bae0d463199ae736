-- The blocks of the fan sections in the production drawings. SAMPLE DATA of our own: the block
-- drawings themselves come with the production drawing.
--
-- A fan without a block of its own is drawn with the block of its impeller diameter: "PAEF <D>"
-- for every impeller diameter of the first fan library, "PAEFZ <size>" for every fan size of the
-- second, " M1L" in the side elevation and " M1P" in the plan. Some articles of the second library
-- have their own block, looked up by the start of the name:
--   ER45C-EB.D1           an EC fan under its article name
--   GR45C-PM.P1           a "GR" EC fan, whose blocks are all of the "C" form
--   GR45C-2H.A1           a "GR" fan with a motor of the basic or premium line
--   GR56I-4F.A1           the same kind of fan found in its "I" form only
--   ER35C-EA.E1_1.10KW    an "ER" fan with a motor of the basic or premium line, by motor power
--   WR45C-EB.D1           a "WR" fan in its housing
INSERT INTO FILEDWG (NOMEBLOCCO, FILEDISEGNO, LAYER) VALUES
    ('PAEF 200 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 200 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 225 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 225 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 250 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 250 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 280 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 280 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 315 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 315 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 355 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 355 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 400 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 400 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 450 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 450 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 500 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 500 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 560 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 560 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 630 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 630 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 710 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 710 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 800 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 800 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 900 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 900 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 1000 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 1000 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 1120 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEF 1120 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 250 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 250 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 280 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 280 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 315 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 315 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 355 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 355 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 400 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 400 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 450 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 450 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 500 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 500 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 560 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 560 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 630 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('PAEFZ 630 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('ER45C-EB.D1 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('ER45C-EB.D1 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('GR45C-PM.P1 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('GR45C-PM.P1 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('GR45C-2H.A1 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('GR45C-2H.A1 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('GR56I-4F.A1 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('GR56I-4F.A1 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('ER35C-EA.E1_1.10KW M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('ER35C-EA.E1_1.10KW M1P', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('WR45C-EB.D1 M1L', 'BlocchiVentilatori.tcw', 'Ventilatori'),
    ('WR45C-EB.D1 M1P', 'BlocchiVentilatori.tcw', 'Ventilatori');
