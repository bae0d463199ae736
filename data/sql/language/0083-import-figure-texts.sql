-- An import refuses every number of the file that no figure can be, writing it legibly and saying
-- in words where the file holds no number; the direct-expansion coil's refrigerant figures and the
-- atomiser's curve overlap are checked by name. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993442, '%1 must lie between %2 and %3; a value that is no number cannot be taken.'),
    (3, 993443, 'The file cannot be imported: unit %1 holds no number in %2. Nothing has been imported.'),
    (3, 993444, 'The file cannot be imported: its offer holds no number in %1. Nothing has been imported.'),
    (3, 993445, 'The file cannot be imported: unit %1 holds %2 in %3, beyond any figure of a unit. Nothing has been imported.'),
    (3, 993446, 'The file cannot be imported: its offer holds %1 in %2, beyond any figure of an offer. Nothing has been imported.'),
    (3, 993447, 'Refrigerant pressure drop (K)'),
    (3, 993448, 'Evaporating pressure (bar)'),
    (3, 993449, 'Distributor diameter (mm)'),
    (3, 993450, 'Overlap of the circuit curves (%)');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993442, '%1 deve essere compreso tra %2 e %3; un valore che non è un numero non può essere accettato.'),
    (3, 993443, 'Il file non può essere importato: la macchina %1 non contiene alcun numero in %2. Non è stato importato nulla.'),
    (3, 993444, 'Il file non può essere importato: la sua offerta non contiene alcun numero in %1. Non è stato importato nulla.'),
    (3, 993445, 'Il file non può essere importato: la macchina %1 contiene %2 in %3, oltre qualsiasi valore di una macchina. Non è stato importato nulla.'),
    (3, 993446, 'Il file non può essere importato: la sua offerta contiene %1 in %2, oltre qualsiasi valore di un''offerta. Non è stato importato nulla.'),
    (3, 993447, 'Perdita di carico del refrigerante (K)'),
    (3, 993448, 'Pressione di evaporazione (bar)'),
    (3, 993449, 'Diametro del distributore (mm)'),
    (3, 993450, 'Sovrapposizione delle curve dei circuiti (%)');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 993442, '%1: arvon on oltava välillä %2–%3; arvoa, joka ei ole luku, ei hyväksytä.'),
    (3, 993443, 'Tiedostoa ei voi tuoda: koneen %1 kentässä %2 ei ole lukua. Mitään ei tuotu.'),
    (3, 993444, 'Tiedostoa ei voi tuoda: sen tarjouksen kentässä %1 ei ole lukua. Mitään ei tuotu.'),
    (3, 993445, 'Tiedostoa ei voi tuoda: koneen %1 kentässä %3 on %2, mikä ylittää kaikki koneen arvot. Mitään ei tuotu.'),
    (3, 993446, 'Tiedostoa ei voi tuoda: sen tarjouksen kentässä %2 on %1, mikä ylittää kaikki tarjouksen arvot. Mitään ei tuotu.'),
    (3, 993447, 'Kylmäaineen painehäviö (K)'),
    (3, 993448, 'Höyrystymispaine (bar)'),
    (3, 993449, 'Jakajan halkaisija (mm)'),
    (3, 993450, 'Piirien käyrien limitys (%)');
