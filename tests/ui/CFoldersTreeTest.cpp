/*
 * Checks the tree pane that lists an offer's casing: one root for the panels and, when there are
 * modules, a second root for those. Tests write panels and modules straight into the offer, call
 * Rebuild and read back item texts, data and icons. Since the tree is filled only on that call, a
 * change to the offer or the language needs another Rebuild before it can be checked, and items
 * are fetched again from the tree afterwards.
 */
#include "ui/UnitFrameFixture.h"

#include "app/CLanguage.h"
#include "app/widgets/AppImages.h"
#include "production/CasingModel.h"
#include "support/TestArtefacts.h"
#include "ui/CFolderListBar.h"
#include "ui/CFoldersTree.h"

namespace {

class PanelTreeTest : public UnitFrameTest
{
protected:
    CFoldersTree& Tree() const { return *frame->GetPanelTreePane()->GetTree(); }
    void Rebuild() const { frame->GetPanelTreePane()->OnPaneViewShown(); }

    // A null item gives an empty list, the same as an item without children, so a test that
    // expects no children must first make sure the item exists.
    static QStringList Children(const QTreeWidgetItem* item)
    {
        QStringList texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts.append(item->child(i)->text(0));
        return texts;
    }
    // The tests below tie index 0 of the faces to VP, 2 to OP and 3 to TS; a face left at 0 takes
    // no panels.
    static infoPannelliSezione Module(double length, std::array<quint8, 6> faces = {})
    {
        infoPannelliSezione module;
        module.length = length;
        module.faceTakesPanels = faces;
        return module;
    }
    // A standardSize of 0 puts the "*" at the end of the caption, while 1 leaves just the trailing
    // space.
    static PannelliDim Panel(int quantity, double clearWidth, double clearHeight, double thickness,
                             int standardSize, qint16 kind, QList<panelFace> uses)
    {
        PannelliDim panel;
        panel.quantity = quantity;
        panel.clearWidth = clearWidth;
        panel.clearHeight = clearHeight;
        panel.thickness = thickness;
        panel.standardSize = standardSize;
        panel.kind = kind;
        panel.faces = uses;
        return panel;
    }
};

} // namespace

TEST_F(PanelTreeTest, AnOfferWithoutPanelsOrModulesHasOnlyTheShutPanelRoot)
{
    EXPECT_EQ(Tree().topLevelItemCount(), 0);
    Rebuild();
    ASSERT_EQ(Tree().topLevelItemCount(), 1);
    const QTreeWidgetItem* root = Tree().topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Panels"));
    EXPECT_EQ(root->childCount(), 0);
    // The root opens only when it has something to show; with panels the next test but one expects
    // it expanded.
    EXPECT_FALSE(root->isExpanded());
    EXPECT_EQ(root->data(0, CFoldersTree::kItemDataRole).toInt(), CFoldersTree::kRootData);
}

TEST_F(PanelTreeTest, PanelCaptionsShowTheThicknessOnlyWhenItIsNotTheUnitsCode)
{
    // With thickness code 2, a thickness of 2.0 is left out but 50 and 62.5 are written. Sizes
    // keep at most two decimals without padding: 600.126 reads 600.13 and 612.5 stays as it is.
    const struct
    {
        PannelliDim panel;
        const char* caption;
    } cases[] = {
        {Panel(3, 1200.0, 612.5, 50.0, 0, 1, {}), "N°3 1200 x 612.5 x 50 mm *"},
        {Panel(4, 600.0, 500.25, 2.0, 1, 1, {}), "N°4 600 x 500.25 mm "},
        {Panel(5, 600.126, 500.0, 62.5, 1, 1, {}), "N°5 600.13 x 500 x 62.5 mm "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFoldersTree::PanelCaption(c.panel, 2), QString::fromUtf8(c.caption));
}

TEST_F(PanelTreeTest, ModulesListThePanelsOfTheirPresentFacesOncePerUse)
{
    Offer().EditUnit().m_nPanelThicknessCode = 2;
    Offer().EditUnit().m_nProfileSeries = 2;
    // The digit of a use names the module and the letters its face, so "2TS" goes under module 2.
    // The third panel has no uses and appears only under the panel root.
    Offer().UnitCasing().m_arrPanels = {
        Panel(3, 1200.0, 612.5, 50.0, 0, 1, {{"1VP", 2}, {"1OP", 1}, {"1HS", 4}}),
        Panel(7, 800.0, 600.0, 2.0, 1, 2, {{"2TS", 1}}),
        Panel(8, 400.0, 600.0, 2.0, 1, 9, {}),
    };
    // module 1 takes panels on VP and OP, not on HS
    Offer().UnitCasing().m_arrModulePanels = {Module(1200.0, {1, 0, 1, 0, 0, 0}), Module(700.0, {0, 0, 0, 1, 0, 0})};
    Rebuild();
    ASSERT_EQ(Tree().topLevelItemCount(), 2);
    const QTreeWidgetItem* panels = Tree().topLevelItem(0);
    EXPECT_TRUE(panels->isExpanded());
    EXPECT_EQ(Children(panels), (QStringList{"N°3 1200 x 612.5 x 50 mm *", "N°7 800 x 600 mm ", "N°8 400 x 600 mm "}));
    EXPECT_EQ(Children(panels->child(0)), (QStringList{"1VP N°2", "1OP N°1", "1HS N°4"}));
    EXPECT_EQ(panels->child(1)->data(0, CFoldersTree::kItemDataRole).toInt(), 1);
    // QIcon has no equality operator, so both icons are rendered at the same size and compared as
    // images.
    const auto image = [](const QTreeWidgetItem* item) { return item->icon(0).pixmap(16).toImage(); };
    EXPECT_EQ(image(panels->child(0)), AppImages::SmallImages().icon(19).pixmap(16).toImage());
    EXPECT_EQ(image(panels->child(1)), AppImages::SmallImages().icon(20).pixmap(16).toImage());
    EXPECT_EQ(image(panels->child(2)), AppImages::SmallImages().icon(5).pixmap(16).toImage());

    const QTreeWidgetItem* modules = Tree().topLevelItem(1);
    EXPECT_EQ(modules->text(0), QStringLiteral("Module"));
    // Captions give the module's length plus 100 mm: 1200 reads 1300 and 700 reads 800.
    EXPECT_EQ(Children(modules), (QStringList{"Module 1 Length 1300 mm", "Module 2 Length 800 mm"}));
    // The second panel holds 1 and, after three panels, the first module holds 3, which fits one
    // numbering running across both roots.
    EXPECT_EQ(modules->child(0)->data(0, CFoldersTree::kItemDataRole).toInt(), 3);
    // The first number counts the uses on that face, the second is the panel's own quantity. HS is
    // missing although the panel lists "1HS", because module 1 does not take panels there.
    EXPECT_EQ(Children(modules->child(0)),
              (QStringList{"VP N°2 N°3 1200 x 612.5 x 50 mm *", "OP N°1 N°3 1200 x 612.5 x 50 mm *"}));
    EXPECT_EQ(Children(modules->child(1)), QStringList{"TS N°1 N°7 800 x 600 mm "});

    // for review: the tree in both languages
    Tree().expandAll();
    Tree().resize(420, 420);
    Tree().grab().save(TestArtefactPath(QStringLiteral("panel-tree-en.png")));
    ASSERT_TRUE(g_Language.Open(QStringLiteral("Italiano")));
    Rebuild();
    EXPECT_EQ(Tree().topLevelItem(0)->text(0), QStringLiteral("Pannelli"));
    EXPECT_EQ(Tree().topLevelItem(1)->child(0)->text(0), QStringLiteral("Modulo 1 Lunghezza 1300 mm"));
    Tree().expandAll();
    Tree().grab().save(TestArtefactPath(QStringLiteral("panel-tree-it.png")));
}

TEST_F(PanelTreeTest, ModulesWithoutPanelsAndTheTechnicalCompartmentOnTheLastOnly)
{
    Offer().EditUnit().m_nProfileSeries = 2;
    Offer().UnitCasing().m_arrModulePanels = {Module(1000.0, {1, 1, 1, 1, 1, 1}), Module(450.0, {1, 1, 1, 1, 1, 1})};
    Rebuild();
    const QTreeWidgetItem* modules = Tree().topLevelItem(1);
    // topLevelItem gives null past the end, and Children would hide that as an empty list.
    ASSERT_NE(modules, nullptr);
    EXPECT_EQ(Children(modules), (QStringList{"Module 1 Length 1100 mm", "Module 2 Length 550 mm"}));
    EXPECT_TRUE(Children(modules->child(0)).isEmpty());

    Offer().EditUnit().m_nTechCompartment = 1;
    Rebuild();
    EXPECT_EQ(Children(Tree().topLevelItem(1)), (QStringList{"Module 1 Length 1100 mm", "Module 2 (VT) Length 550 mm"}));
}

// A section deleted after the casing was built leaves no module behind that borrows it.
TEST_F(PanelTreeTest, ASectionDeletedAfterTheBuildLeavesNoModuleToList)
{
    Build({10, 21});
    infoPannelliSezione module = Module(1200.0, {1, 1, 1, 1, 1, 1});
    module.sections = Sections();
    Offer().UnitCasing().m_arrModulePanels = {module};
    Offer().UnitCasing().m_arrPanels = {Panel(2, 1200.0, 600.0, 2.0, 1, 1, {{"1VP", 2}})};
    Rebuild();
    // Both roots must be there before the deletion, or the single root expected later would prove
    // nothing.
    ASSERT_EQ(Tree().topLevelItemCount(), 2);

    frame->OnRemoveSectionViews();
    // The test does not clear the casing's lists itself, so the panels too must vanish through the
    // deletion or the rebuild, though one section remains.
    Offer().DeleteSectionAt(1);
    Rebuild();
    ASSERT_EQ(Tree().topLevelItemCount(), 1) << "no module root";
    EXPECT_EQ(Tree().topLevelItem(0)->childCount(), 0) << "no panels";
}
