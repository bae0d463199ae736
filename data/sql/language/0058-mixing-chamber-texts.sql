-- Texts of the mixing chamber data sheets, detail rows and Word paragraphs: the places of the
-- dampers in the detail rows (interface), the damper lines with their placeholders "(V1)" to
-- "(V4)", the damper places, the pressure drop, the Word texts of the execution and of a vertical
-- unit, and 992710, the dampers label of the data sheets. 11560 and 11630 to 11643 are already
-- there; so is 70200, the third damper's label, which the report value tags already use for
-- another text. Sample texts of our own.
INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70230, 'front'),
    (2, 70240, 'side'),
    (2, 70250, 'top'),
    (2, 70260, 'hood'),
    (2, 101050, 'One damper of (V1)(V2)(V3), air flow (V4) m³/s'),
    (2, 100435, 'Outdoor air damper of (V1)(V2)(V3), air flow (V4) m³/s'),
    (2, 100437, 'Recirculation damper of (V1)(V2), air flow (V4) m³/s'),
    (2, 91070, 'Dampers at the front and on the top'),
    (2, 91075, 'Dampers on the top and at the front'),
    (2, 91080, 'Damper in the front wall'),
    (2, 91085, 'Damper in the top'),
    (2, 99070, 'Outdoor air damper of (V1)(V2), air flow (V4) m³/s'),
    (2, 99080, 'Recirculation damper of (V1)(V2), air flow (V4) m³/s'),
    (2, 99090, 'Exhaust air damper of (V1)(V2), air flow (V4) m³/s'),
    (2, 98080, 'Pressure drop'),
    (2, 103390, 'Damper frames and blades of extruded aluminium.'),
    (2, 103410, 'In the vertical unit the chamber spans both levels.'),
    (2, 992710, 'Dampers');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70230, 'frontale'),
    (2, 70240, 'laterale'),
    (2, 70250, 'superiore'),
    (2, 70260, 'cappa'),
    (2, 101050, 'Una serranda in (V1)(V2)(V3), portata (V4) m³/s'),
    (2, 100435, 'Serranda aria esterna in (V1)(V2)(V3), portata (V4) m³/s'),
    (2, 100437, 'Serranda di ricircolo in (V1)(V2), portata (V4) m³/s'),
    (2, 91070, 'Serrande frontale e superiore'),
    (2, 91075, 'Serrande superiore e frontale'),
    (2, 91080, 'Serranda sulla parete frontale'),
    (2, 91085, 'Serranda sul tetto'),
    (2, 99070, 'Serranda aria esterna in (V1)(V2), portata (V4) m³/s'),
    (2, 99080, 'Serranda di ricircolo in (V1)(V2), portata (V4) m³/s'),
    (2, 99090, 'Serranda aria espulsa in (V1)(V2), portata (V4) m³/s'),
    (2, 98080, 'Perdita di carico'),
    (2, 103390, 'Telai e alette delle serrande in alluminio estruso.'),
    (2, 103410, 'Nell''unità verticale la camera occupa entrambi i livelli.'),
    (2, 992710, 'Serrande');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 70230, 'edessä'),
    (2, 70240, 'sivulla'),
    (2, 70250, 'päällä'),
    (2, 70260, 'huuva'),
    (2, 101050, 'Yksi pelti, materiaali (V1)(V2)(V3), ilmavirta (V4) m³/s'),
    (2, 100435, 'Ulkoilmapelti, materiaali (V1)(V2)(V3), ilmavirta (V4) m³/s'),
    (2, 100437, 'Kierrätysilmapelti, materiaali (V1)(V2), ilmavirta (V4) m³/s'),
    (2, 91070, 'Pellit edessä ja päällä'),
    (2, 91075, 'Pellit päällä ja edessä'),
    (2, 91080, 'Pelti etuseinässä'),
    (2, 91085, 'Pelti katossa'),
    (2, 99070, 'Ulkoilmapelti, materiaali (V1)(V2), ilmavirta (V4) m³/s'),
    (2, 99080, 'Kierrätysilmapelti, materiaali (V1)(V2), ilmavirta (V4) m³/s'),
    (2, 99090, 'Jäteilmapelti, materiaali (V1)(V2), ilmavirta (V4) m³/s'),
    (2, 98080, 'Painehäviö'),
    (2, 103390, 'Peltien kehykset ja lamellit pursotettua alumiinia.'),
    (2, 103410, 'Pystykoneessa osa ulottuu molempiin kerroksiin.'),
    (2, 992710, 'Pellit');

-- The places of a damper section and of a three-damper chamber's own damper, as the Word
-- paragraphs name them after "the second damper", "the third damper" and so on.
UPDATE "English" SET DESCR2 = 'on the top' WHERE IDDESCR = 510093;
UPDATE "English" SET DESCR2 = 'on the side' WHERE IDDESCR = 510094;
UPDATE "English" SET DESCR2 = 'at the front of a vertical unit' WHERE IDDESCR = 510229;
UPDATE "Italiano" SET DESCR2 = 'in alto' WHERE IDDESCR = 510093;
UPDATE "Italiano" SET DESCR2 = 'sul lato' WHERE IDDESCR = 510094;
UPDATE "Italiano" SET DESCR2 = 'sul fronte di un''unità verticale' WHERE IDDESCR = 510229;
UPDATE "Finnish" SET DESCR2 = 'päällä' WHERE IDDESCR = 510093;
UPDATE "Finnish" SET DESCR2 = 'sivulla' WHERE IDDESCR = 510094;
UPDATE "Finnish" SET DESCR2 = 'pystykoneen edessä' WHERE IDDESCR = 510229;
