#pragma once

#include "offer/WordDocumentChoice.h"

#include <QDate>
#include <QString>
#include <array>

class COffer;

// What the offer information sheet asks before the offer is saved, printed or previewed, or the
// unit saved as a template: the offer's header and commercial terms as the user edits them, how
// the save writes the unit, and where a print goes. The sheet edits a copy; nothing reaches the
// offer before Apply, except what opening the sheet resets (the CAD flags of the offer and the
// scale switches of the unit drawing).
class OfferInfoChoices : public WordDocumentChoice
{
public:
    enum class Mode { Print = 1, Save = 2, Preview = 3, SaveTemplate = 4 };
    // How the save writes the unit: a new offer, the stored unit changed in place, or a new unit
    // of the stored offer.
    enum class SaveChoice { NewOffer, ChangeUnit, NewUnit };

    // Reads the offer's fields; the date proposed is today's.
    OfferInfoChoices(COffer& offer, Mode mode);

    Mode mode() const { return m_mode; }
    bool IsSaveMode() const { return m_mode == Mode::Save || m_mode == Mode::SaveTemplate; }
    bool IsTemplate() const { return m_mode == Mode::SaveTemplate; }
    // a unit template has no commercial terms
    bool HasTermsPage() const { return !IsTemplate(); }

    // The save choices the offer allows: a new offer only a new offer, a unit never stored no
    // change in place.
    bool CanChoose(SaveChoice choice) const;
    // Customer, customer reference and attention: a later unit of a stored offer saves under the
    // header of the offer's first unit, unless it starts a new offer.
    bool CustomerEditable() const;
    // The five order texts and the commercial terms belong to the offer's first unit.
    bool OrderTextsEditable() const;
    bool TermsEditable() const;

    // Choosing one output clears the other.
    void SetPdf(bool on);
    void SetRtf(bool on);
    bool Pdf() const { return m_bPdf; }
    bool Rtf() const { return m_bRtf; }
    // Only a print may write the unit's Word specification.
    bool HasWordChoices() const { return m_mode == Mode::Print; }

    // Writes what the user confirmed into the offer: the header, the unit's reference, count and
    // print options, the date, the save flags and, when the sheet has them, the terms.
    void Apply();
    // Whether the user changed what a save stores of the offer and the unit: the header texts, the
    // unit's reference and count, the terms. The date proposed and the outputs are no such edit.
    bool EditsTheOffer() const;

    QDate date;
    QString customer;
    QString location;
    QString customerRef;
    QString attention;
    QString unitReference;
    std::array<QString, 5> orderTexts;
    qint16 quantity = 1;
    bool printDrawing = false;
    bool printPrices = false;
    bool printCadSheet = false;
    bool saveCadFile = false;
    QString validity;
    QString warranty;
    QString transport;
    QString delivery;
    QString payment;
    QString notes;
    SaveChoice saveChoice = SaveChoice::ChangeUnit;
    // the language the print is written in; empty where the sheet offers none
    QString printLanguage;
    // the sheet's hidden number, which the print passes on and nothing reads
    qint32 hiddenNumber = 100;

private:
    // the fields of the sheet that a save stores
    struct StoredFields
    {
        QString customer, location, customerRef, attention, unitReference;
        std::array<QString, 5> orderTexts;
        qint16 quantity = 1;
        QString validity, warranty, transport, delivery, payment, notes;
        bool operator==(const StoredFields&) const = default;
    };
    StoredFields Stored() const;

    COffer& m_offer;
    Mode m_mode;
    // as the sheet read them from the offer
    StoredFields m_read;
    bool m_bPdf = false;
    bool m_bRtf = false;
};
