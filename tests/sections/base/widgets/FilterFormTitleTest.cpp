#include "app/CLanguage.h"
#include "offer/CZEFDoc.h"
#include "sections/other/CFiltriAssoluti.h"
#include "sections/other/CFiltriATasca.h"
#include "sections/other/widgets/CFiltriView.h"

#include "support/ScopedSectionConfig.h"

#include <gtest/gtest.h>

// The offer counts the absolute filter as no filter section, so the form's refresh writes the
// section's error text over the filter summary in its title, while the other kinds keep theirs.
TEST(FilterFormTitle, ARefreshOverwritesTheSummaryOfAnAbsoluteFilterOnly)
{
    ScopedSectionConfig config;
    CZEFDoc document;
    CFiltriAssoluti absolute;
    CFiltriATasca bag;
    for (CFiltri* filter : {static_cast<CFiltri*>(&absolute), static_cast<CFiltri*>(&bag)}) {
        filter->m_pUnit = document.GetOffer();
        filter->SetCalcError(166640);
        CFiltriView view(&document);
        view.m_pSect = filter;
        view.OnInitialUpdate();
        view.m_title.setText(QStringLiteral("summary"));
        view.OnRefreshGrid(0, false);
        QString error;
        g_Language.GetText(166640, error);
        EXPECT_EQ(view.m_title.text(), filter == &absolute ? error : QStringLiteral("summary"))
            << filter->GetTypeCode();
    }
}
