-- Texts of saving the production drawing: the question for a DWG name, which is saved as DXF,
-- the message of a failed save, and the save dialog's caption and file types. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 996200, 'Drawings cannot be saved in the DWG format here. Save the drawing as %1 in the DXF format instead?'),
    (3, 996201, 'The drawing could not be saved: %1'),
    (3, 996202, 'Save the drawing'),
    (3, 996203, 'DXF drawings (*.dxf)'),
    (3, 996204, 'ZEF drawings (*.tcw)'),
    (3, 996205, 'DWG drawings (*.dwg)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 996200, 'Qui i disegni non si possono salvare in formato DWG. Salvare il disegno come %1 in formato DXF?'),
    (3, 996201, 'Impossibile salvare il disegno: %1'),
    (3, 996202, 'Salva il disegno'),
    (3, 996203, 'Disegni DXF (*.dxf)'),
    (3, 996204, 'Disegni ZEF (*.tcw)'),
    (3, 996205, 'Disegni DWG (*.dwg)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 996200, 'Piirustuksia ei voi tallentaa täällä DWG-muodossa. Tallennetaanko piirustus nimellä %1 DXF-muodossa?'),
    (3, 996201, 'Piirustusta ei voitu tallentaa: %1'),
    (3, 996202, 'Tallenna piirustus'),
    (3, 996203, 'DXF-piirustukset (*.dxf)'),
    (3, 996204, 'ZEF-piirustukset (*.tcw)'),
    (3, 996205, 'DWG-piirustukset (*.dwg)');
