-- Texts of the complete offer's print: the print dialog's caption and choices, the wait window
-- while the units print, and the message for a discount that is no number. Our own texts and
-- translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102730, 'Print complete offer'),
    (2, 27290, 'Print the price summary'),
    (2, 27300, 'Print only the price summary'),
    (2, 27310, 'Offer discounts'),
    (2, 167210, 'Service terminal'),
    (2, 25020, 'Printing the offer...'),
    (2, 995800, 'Enter a number.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102730, 'Stampa offerta completa'),
    (2, 27290, 'Stampa il riepilogo prezzi'),
    (2, 27300, 'Stampa solo il riepilogo prezzi'),
    (2, 27310, 'Sconti offerta'),
    (2, 167210, 'Terminale di servizio'),
    (2, 25020, 'Stampa dell''offerta in corso...'),
    (2, 995800, 'Inserire un numero.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (2, 102730, 'Tulosta koko tarjous'),
    (2, 27290, 'Tulosta hintayhteenveto'),
    (2, 27300, 'Tulosta vain hintayhteenveto'),
    (2, 27310, 'Tarjousalennukset'),
    (2, 167210, 'Huoltopääte'),
    (2, 25020, 'Tarjousta tulostetaan...'),
    (2, 995800, 'Anna luku.');
