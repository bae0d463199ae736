-- The A-weighting row of the attenuation table holds what the unit's sound totals subtract from
-- each octave band (63 Hz to 8 kHz): the standard A-weighting corrections with the opposite sign.
UPDATE ATTENUAZIONI_SEZ SET B63 = 26.2, B125 = 16.1, B250 = 8.6, B500 = 3.2, B1000 = 0.0, B2000 = -1.2,
    B4000 = -1.0, B8000 = 1.1, DESCR = 'A-weighting, subtracted'
    WHERE IDATT = 98.0;
