#pragma once

#include "app/CZEFApp.h"
#include "offer/CZEFDoc.h"
#include "offer/COffer.h"
#include "platform/settings/Profile.h"
#include "sections/base/AccessoryKindRow.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/fans/CVentMandata.h"
#include "sections/other/CFiltri.h"
#include "sections/recovery/CRecupRotativoSect.h"
#include "sections/recovery/CRecupStaticoSect.h"
#include "support/TestDatabases.h"
#include "support/TestWorkingFolder.h"
#include "ui/CMainFrame.h"

#include <gtest/gtest.h>

#include <memory>

// The main window on the sample databases with a unit whose sections the test lays out. Every
// section shows the empty form: these tests look at the places of sections, not at their forms.
class UnitFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ZEF_REQUIRE_DATABASES(folder);
        platform::profile().writeText(QStringLiteral("Options"), QStringLiteral("Language"), QStringLiteral("English"));
        ASSERT_TRUE(theApp.InitInstance());
        document.OnNewDocument();
        frame = std::make_unique<CMainFrame>(document);
        for (const char* viewClass :
             {"CBaseGrid", "CFiltriView", "CPlenumView", "CUmidifVaporeView", "CUmidificatoriView", "CSilenziatoreView",
              "CCameraMiscelaView", "CBatteriaBaseView", "CBatteriaTabView", "CBatteriaCondView",
              "CBatteriaEvapView", "CBatteriaRecuperoView", "CBatteriaElettricaView", "CMultizonaTabView",
              "CRecupTabView"})
            SectionViewClasses::Register(QString::fromLatin1(viewClass), {});
    }
    void TearDown() override
    {
        frame.reset();
        theApp.ExitInstance();
    }

    COffer& Offer() const { return *document.GetOffer(); }

    // The unit of these type codes in this order, each section with its view, numbered.
    void Build(const QList<int>& codes)
    {
        frame->OnRemoveSectionViews();
        Offer().ClearSections();
        // a new unit, whose first split candidate splits it
        Offer().EditUnit().m_nSplitIndex = -1;
        for (const int code : codes) {
            CBaseSect* section = Offer().CreateSection(code, -1);
            ASSERT_NE(section, nullptr) << code;
            frame->CreateSectionView(code, section, -1);
        }
        Offer().RebuildJunctionInspectionLists();
    }
    // every section complete, as each kind is once it has read its catalogue data (and a fan
    // once its search has chosen a fan and a motor)
    void LoadAll()
    {
        // a unit has its size before its sections are complete: the filters arrange their cells
        // on its faces from their catalogue rows
        if (Offer().Unit().m_dHeight <= 0.0) {
            Offer().EditUnit().m_dHeight = Offer().EditUnit().m_dReturnHeight = 1200.0;
            Offer().EditUnit().m_dWidth = Offer().EditUnit().m_dReturnWidth = 1400.0;
        }
        for (int i = 0; i < Offer().GetSectionCount(); ++i) {
            CBaseSect* section = Offer().GetSection(i);
            if (dynamic_cast<CFiltri*>(section)) {
                // the filter's form loads its option defaults (its length among them) when it is created
                section->LoadAccessoryCatalogue(theApp.m_pRsAccessories);
                if (Offer().Unit().m_nIdModel > 0)
                    section->LoadMachineData(Offer().Unit().m_nIdModel);
            }
            section->m_state.loaded = true;
            if (auto* fan = dynamic_cast<CVentMandata*>(section)) {
                fan->selection.selectedRow = 0;
                fan->motor.rowNumber = 0;
            }
            if (auto* wheel = dynamic_cast<CRecupRotativoSect*>(section))
                wheel->m_wheel.chosenIndex = 0;
            if (auto* plate = dynamic_cast<CRecupStaticoSect*>(section)) {
                plate->m_plate.chosenIndex = 0;
                plate->m_state.calculated = true;
            }
        }
    }

    QList<int> Types() const
    {
        QList<int> types;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            types.append(Offer().GetSection(i)->GetTypeCode());
        return types;
    }
    QList<CBaseSect*> Sections() const
    {
        QList<CBaseSect*> sections;
        for (int i = 0; i < Offer().GetSectionCount(); ++i)
            sections.append(Offer().GetSection(i));
        return sections;
    }

    // every view edits the section at its own index, which stands at its own position
    void ExpectViewsInStep() const
    {
        const QList<QWidget*>& views = frame->GetSectionViews();
        ASSERT_EQ(views.size(), Offer().GetSectionCount());
        for (int i = 0; i < views.size(); ++i) {
            const auto* view = dynamic_cast<CBaseView*>(views[i]);
            ASSERT_NE(view, nullptr) << i;
            EXPECT_EQ(view->m_pSect, Offer().GetSection(i)) << i;
            EXPECT_EQ(Offer().GetSection(i)->GetPosition(), i + 1) << i;
        }
    }

    TestWorkingFolder folder;
    CZEFDoc document;
    std::unique_ptr<CMainFrame> frame;
};
