-- Texts of the air treatment sheet's list of what each section does to the air: the columns
-- (section, season, inlet and outlet states) and the two seasons. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 21470, 'Section'),
    (2, 21471, 'Season'),
    (2, 21472, 'Inlet °C'),
    (2, 21473, 'Inlet %'),
    (2, 21474, 'Outlet °C'),
    (2, 21475, 'Outlet %'),
    (2, 21476, 'Winter'),
    (2, 21477, 'Summer');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 21470, 'Sezione'),
    (2, 21471, 'Stagione'),
    (2, 21472, 'Ingresso °C'),
    (2, 21473, 'Ingresso %'),
    (2, 21474, 'Uscita °C'),
    (2, 21475, 'Uscita %'),
    (2, 21476, 'Inverno'),
    (2, 21477, 'Estate');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 21470, 'Osa'),
    (2, 21471, 'Kausi'),
    (2, 21472, 'Tulo °C'),
    (2, 21473, 'Tulo %'),
    (2, 21474, 'Lähtö °C'),
    (2, 21475, 'Lähtö %'),
    (2, 21476, 'Talvi'),
    (2, 21477, 'Kesä');
