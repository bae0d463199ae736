-- Sample data of our own, not any maker's: the fan opening of each sample model. L6 is the
-- opening "count x height x width" in mm: about 60 % of the model's inner height (H1) and width
-- (B1), rounded to 50 mm, so that the air leaves the fan section at about 7 m/s when the unit's
-- face runs at 2.5 m/s; the four largest models have two openings side by side, each half as
-- wide. L2 to L5 belong to the mixing chambers, whose rows fill them.
CREATE TABLE CAMERE_MISCELA (
    IDMacchina INTEGER,
    L2 VARCHAR(50),
    L3 VARCHAR(50),
    L4 VARCHAR(50),
    L5 VARCHAR(50),
    L6 VARCHAR(50)
);

INSERT INTO CAMERE_MISCELA (IDMacchina, L6) VALUES
    (1, '1 x 250 x 400'),
    (2, '1 x 300 x 450'),
    (3, '1 x 300 x 450'),
    (4, '1 x 350 x 500'),
    (5, '1 x 350 x 550'),
    (6, '1 x 400 x 600'),
    (7, '1 x 400 x 650'),
    (8, '1 x 450 x 650'),
    (9, '1 x 500 x 750'),
    (10, '1 x 500 x 800'),
    (11, '1 x 550 x 850'),
    (12, '1 x 600 x 900'),
    (13, '1 x 650 x 1000'),
    (14, '1 x 700 x 1050'),
    (15, '1 x 750 x 1150'),
    (16, '1 x 800 x 1200'),
    (17, '2 x 900 x 650'),
    (18, '2 x 950 x 700'),
    (19, '2 x 1000 x 750'),
    (20, '2 x 1100 x 800');
