-- A cut-out that does not fit its panel is refused with the panel's clear opening. Our own text
-- and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993500, 'The cut-out does not fit the panel: its size must be above 0, its position not below 0, and it must lie within the panel''s clear opening of %1 x %2 mm.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993500, 'Lo squarcio non sta nel pannello: le sue dimensioni devono essere maggiori di 0, la sua posizione non negativa, e deve stare entro la luce del pannello di %1 x %2 mm.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993500, 'Aukko ei mahdu paneeliin: sen koon on oltava yli 0, sijainnin vähintään 0, ja sen on oltava paneelin vapaan aukon %1 x %2 mm sisällä.');
