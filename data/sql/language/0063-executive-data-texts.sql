-- Texts of the executive data in the production data editor: the save and load buttons, the
-- messages for a unit never stored, for a unit without saved data and for a save that failed, and
-- the question on entering production when saved data exist. Our own texts and translations.

INSERT INTO "English" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 43200, 'Save executive data'),
    (3, 43210, 'Load executive data'),
    (3, 996601, 'Save the offer before saving the executive data.'),
    (3, 996602, 'No information saved.
Operation cancelled'),
    (3, 996603, 'Save the offer before loading the executive data.

No information loaded.
Operation cancelled'),
    (3, 996604, 'There are executive changes saved for this unit.
Load the changes?'),
    (3, 996605, 'The executive data could not be saved; the data saved before stay as they were.');

INSERT INTO "Italiano" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 43200, 'Salva info esecutivo'),
    (3, 43210, 'Carica info esecutivo'),
    (3, 996601, 'Salvare l''offerta prima di salvare l''esecutivo.'),
    (3, 996602, 'Nessuna informazione salvata.
Operazione annullata'),
    (3, 996603, 'Salvare l''offerta prima di caricare l''esecutivo.

Nessuna informazione caricata.
Operazione annullata'),
    (3, 996604, 'Ci sono modifiche all''esecutivo salvate per questa macchina.
Caricare le modifiche?'),
    (3, 996605, 'Impossibile salvare l''esecutivo; i dati salvati in precedenza restano invariati.');

INSERT INTO "Finnish" (IDGRUPPO, IDDESCR, DESCR) VALUES
    (3, 43200, 'Tallenna toteutustiedot'),
    (3, 43210, 'Lataa toteutustiedot'),
    (3, 996601, 'Tallenna tarjous ennen toteutustietojen tallentamista.'),
    (3, 996602, 'Tietoja ei ole tallennettu.
Toiminto peruttu'),
    (3, 996603, 'Tallenna tarjous ennen toteutustietojen lataamista.

Tietoja ei ladattu.
Toiminto peruttu'),
    (3, 996604, 'Tälle koneelle on tallennettu toteutustietojen muutoksia.
Ladataanko muutokset?'),
    (3, 996605, 'Toteutustietoja ei voitu tallentaa; aiemmin tallennetut tiedot säilyvät ennallaan.');
