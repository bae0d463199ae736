-- The fixed words of a unit's price detail, which prints in the print language: a section standing
-- on top, a priced sheet-metal piece ("(V1)" its price, "(V2)" its count, "(V3)" its price code,
-- "(V4)" its weight), a piece costed by its sheet ("(V1)" its count, "(V2)" its area, "(V3)" its
-- material code, "(V4)" its thickness, "(V5)" its weight), a damper's row ("(V1)" the dampers,
-- "(V2)" the air velocity), the heat wheel's price factors, rotor and speed control, the
-- production list's offer and compartment code, and the first row of a filter frame prepared
-- only. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 975800, 'Top'),
    (2, 975801, '€ (V1) - Qty (V2) PRICECOD:(V3) (V4) kg'),
    (2, 975802, 'N°(V1) - m² (V2) Mat:(V3) Thick (V4) mm (V5) kg'),
    (2, 975803, 'N°(V1) - vel (V2) m/s'),
    (2, 975804, 'Factor Ke'),
    (2, 975805, 'Factor Kc'),
    (2, 975806, 'Factor Ks'),
    (2, 975807, 'Hygroscopic'),
    (2, 975808, 'standard'),
    (2, 975809, 'With speed regulator'),
    (2, 975810, 'Without speed regulator'),
    (2, 975811, 'Offer'),
    (2, 975812, 'Code'),
    (2, 975813, 'Prepared only');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 975800, 'Sopra'),
    (2, 975801, '€ (V1) - Q.tà (V2) Cod. prezzo:(V3) (V4) kg'),
    (2, 975802, 'N°(V1) - mq (V2) Mat:(V3) Spess. (V4) mm (V5) kg'),
    (2, 975803, 'N°(V1) - vel (V2) m/s'),
    (2, 975804, 'Fattore Ke'),
    (2, 975805, 'Fattore Kc'),
    (2, 975806, 'Fattore Ks'),
    (2, 975807, 'Igroscopico'),
    (2, 975808, 'standard'),
    (2, 975809, 'Con regolatore di velocità'),
    (2, 975810, 'Senza regolatore di velocità'),
    (2, 975811, 'Offerta'),
    (2, 975812, 'Sigla'),
    (2, 975813, 'Solo predisposizione');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 975800, 'Ylhäällä'),
    (2, 975801, '€ (V1) - Määrä (V2) Hintakoodi:(V3) (V4) kg'),
    (2, 975802, 'N:o (V1) - m² (V2) Mat.:(V3) Paksuus (V4) mm (V5) kg'),
    (2, 975803, 'N:o (V1) - nop. (V2) m/s'),
    (2, 975804, 'Kerroin Ke'),
    (2, 975805, 'Kerroin Kc'),
    (2, 975806, 'Kerroin Ks'),
    (2, 975807, 'Hygroskooppinen'),
    (2, 975808, 'vakio'),
    (2, 975809, 'Nopeudensäätimellä'),
    (2, 975810, 'Ilman nopeudensäädintä'),
    (2, 975811, 'Tarjous'),
    (2, 975812, 'Tunnus'),
    (2, 975813, 'Vain esivalmius');
