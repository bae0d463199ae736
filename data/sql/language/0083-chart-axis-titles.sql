-- The axis titles of the fan charts: the chart of the fan's curves, and the chart picture of the
-- plug-fan library. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993520, 'Static pressure [Pa]'),
    (2, 993521, 'Flow x1000 [m3/h]'),
    (2, 993522, 'flow (m3/h)'),
    (2, 993523, 'static pressure (Pa)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993520, 'Pressione statica [Pa]'),
    (2, 993521, 'Portata x1000 [m3/h]'),
    (2, 993522, 'portata (m3/h)'),
    (2, 993523, 'pressione statica (Pa)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 993520, 'Staattinen paine [Pa]'),
    (2, 993521, 'Ilmavirta x1000 [m3/h]'),
    (2, 993522, 'ilmavirta (m3/h)'),
    (2, 993523, 'staattinen paine (Pa)');
