-- The blocks of the executive drawing that the sections and the frame drawing name, and the block
-- drawing that holds each. SAMPLE DATA of our own: scripts/make-block-drawings.py writes the block
-- drawings (data/DWG/*.tcw) from these rows.
--
-- The structure blocks: the foot seen from the side and from below, and the corner pieces of the
-- 40 and 50 mm profile series (ANG0 for a unit without a series). They replace the first sample
-- rows, whose names no drawing asks for.
DELETE FROM FILEDWG WHERE NOMEBLOCCO IN ('PIEDE', 'ANGOLARE');

INSERT INTO FILEDWG (NOMEBLOCCO, FILEDISEGNO, LAYER) VALUES
    ('PIED250', 'BlocchiStruttura.tcw', 'Struttura'),
    ('PIED250F', 'BlocchiStruttura.tcw', 'Struttura'),
    ('ANG40', 'BlocchiStruttura.tcw', 'Struttura'),
    ('ANG50', 'BlocchiStruttura.tcw', 'Struttura'),
    ('ANG0', 'BlocchiStruttura.tcw', 'Struttura'),
    -- side accessories of a section: porthole, pressure fitting, micro switch, light
    ('OBLOLAT', 'BlocchiAccessori.tcw', 'Accessori'),
    ('MISPORTLAT', 'BlocchiAccessori.tcw', 'Accessori'),
    ('MICROLAT', 'BlocchiAccessori.tcw', 'Accessori'),
    ('LUCELAT', 'BlocchiAccessori.tcw', 'Accessori'),
    -- a damper blade
    ('Aletta', 'BlocchiSerrande.tcw', 'SERRANDE'),
    -- the pump of a wetted-pack humidifier, side and plan
    ('POMPA_PE_L', 'BlocchiUmidificatori.tcw', 'Umidificatori'),
    ('POMPA_PE_P', 'BlocchiUmidificatori.tcw', 'Umidificatori'),
    -- coil symbols: electric heater, heating, cooling and run-around recovery coil
    ('ELET', 'BlocchiBatterie.tcw', 'Batterie'),
    ('BATTCALDA', 'BlocchiBatterie.tcw', 'Batterie'),
    ('BATTFREDDA', 'BlocchiBatterie.tcw', 'Batterie'),
    ('BATTRECUPERO', 'BlocchiBatterie.tcw', 'Batterie');
