#pragma once

#include "../OfferTablesFixture.h"
#include "app/AppGlobals.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "offer/OfferTransfer.h"
#include "offer/widgets/StartSheetFrame.h"

// Records what the pages ask of the frame; the copy goes through the transfer file, in the
// database of the open offer.
class RecordingFrame : public StartSheetFrame
{
public:
    explicit RecordingFrame(CZEFDoc& document) : m_document(document) {}

    void FinishStartSheet() override { ++finished; }
    void CancelStartSheet() override { ++cancelled; }
    void StartNewOffer() override
    {
        ++newOffers;
        m_document.GetOffer()->StartNewOffer(false);
    }
    void UpdateUnitBar() override { ++unitBars; }
    qint32 CopyUnitIntoOffer(qint32 idUnitRow) override
    {
        copiedUnits.append(idUnitRow);
        COffer& offer = *m_document.GetOffer();
        return OfferTransfer::CopyUnitIntoOffer(offer.GetSession(), idUnitRow, offer.Header().m_nIdOffer);
    }

    int finished = 0;
    int cancelled = 0;
    int newOffers = 0;
    int unitBars = 0;
    QList<qint32> copiedUnits;

private:
    CZEFDoc& m_document;
};

// Sample offers of the user "anna" and of another user, in the offers database, with the
// document that the pages work on.
class OfferSelectionTest : public OfferTablesTest
{
protected:
    void SetUp() override
    {
        OfferTablesTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        g_UserName = QStringLiteral("anna");
        document.OnNewDocument();
    }
    void TearDown() override
    {
        g_UserName.clear();
        OfferTablesTest::TearDown();
    }

    // an offer of a user with its customer, number and year
    qint32 AddUserOffer(const QString& user, const QString& customer, const QString& number, int year = 2024)
    {
        return AddOffer(Offers(), {{QStringLiteral("OPER"), user},
                                   {QStringLiteral("CLIENTE"), customer},
                                   {QStringLiteral("ProgrS"), number},
                                   {QStringLiteral("ANNO"), year},
                                   {QStringLiteral("IDAGENZIA"), 1}});
    }

    CZEFDoc document;
    RecordingFrame frame{document};
};
