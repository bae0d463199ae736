-- Bypass coefficients of the plate heat recovery: the share of its efficiency that a pack keeps
-- when a bypass with damper stands beside it in the casing, by installation width (the pack's
-- width plus its extension) and unit model range (IDMACCHINA_DA <= model < IDMACCHINA_A; -1 and -1
-- serve every model). A narrow casing gives the bypass a larger part of the width, so small packs
-- keep less. IDDESCR N names the print texts N (second bypass layout) and N + 100 (bypass with
-- damper). Sample data of our own, not any maker's figures; they replace the first sample rows,
-- whose widths no sample pack has.
DELETE FROM COEFF_RECUPERATORE_STATICO;
INSERT INTO COEFF_RECUPERATORE_STATICO (LARGHEZZA, IDMACCHINA_DA, IDMACCHINA_A, COEFF, IDDESCR) VALUES
    (630, 1, 3, 0.92, 993899),
    (730, 3, 4, 0.93, 993899),
    (850, 5, 6, 0.94, 993899),
    (1070, 8, 9, 0.95, 993898),
    (1470, 12, 13, 0.96, 993898),
    (1990, 16, 17, 0.97, 993898),
    (1000, -1, -1, 0.95, 993898);
