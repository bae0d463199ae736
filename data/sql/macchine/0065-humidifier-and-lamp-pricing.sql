-- What the steam and atomising humidifier and the UV lamp section charge: neither has price lines
-- of its own, so the humidifier's variant (kind 78) is its article, and the UV lamp is a priced
-- piece of its kind, one lamp for every model. Sample data of our own; prices in
-- prezzi/0065-humidifier-and-lamp-prices.sql.
UPDATE ACCESSORI SET CODPREZZO = 'UMVAPEL' WHERE IDVALACCESSORIO = 209;
UPDATE ACCESSORI SET CODPREZZO = 'UMVAPRES' WHERE IDVALACCESSORIO = 210;
UPDATE ACCESSORI SET CODPREZZO = 'UMVAPLANCE' WHERE IDVALACCESSORIO = 306;
UPDATE ACCESSORI SET CODPREZZO = 'UMATARIA' WHERE IDVALACCESSORIO = 558;
UPDATE ACCESSORI SET CODPREZZO = 'UMATACQUA' WHERE IDVALACCESSORIO = 606;

INSERT INTO LAMIERATI (IDSEZIONE, TIPO, DESCRIZIONE, IDMACCHINA, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, MATERIALE, SPESSORE, CODPREZZO, NUMERO1, CODICE2, CONDIZIONE, F16, F17, F18, F19, "ORDER") VALUES
    (32, 1, 'UV-C lamp (sample)', 99, '', '', '', '', '', '', '', '', '', '', '', '', '', '', '1', '3', 1.0, 'LAMPUV', 0, '', '', '', '', '', '', 1);
