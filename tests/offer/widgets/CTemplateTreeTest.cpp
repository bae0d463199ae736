/*
 * Checks the tree built from the templates database: two fixed roots, a node for each template
 * offer and below it one for each of its templates. FillTree reads the tables, so rows have to be
 * added first. NodeOf then gives the kind and keys behind an item, SelectedNode those of the
 * current one, and these keys go straight into COffer::LoadOffer.
 */
#include "offer/widgets/CTemplateTree.h"

#include "../OfferTablesFixture.h"
#include "offer/COffer.h"

namespace {

using Kind = TemplateTreeNode::Kind;

class CTemplateTreeTest : public OfferTablesTest
{
protected:
    CDBCmdBase& Templates() { return appSessions().m_dbTemplate; }

    // a template with the key and split given, as a template offer holds it, its place its key
    void AddTemplate(qint32 offer, qint32 key, const QString& reference, const QVariant& split)
    {
        // The row is written directly so that the test decides its key and split.
        InsertRow(Templates(), QStringLiteral("OFFERTE_RIGHE"),
                  {{QStringLiteral("IDOFFERRIGHE"), key},
                   {QStringLiteral("IDOffer"), offer},
                   {QStringLiteral("POSMACCHINA"), key},
                   {QStringLiteral("Riferimento"), reference},
                   {QStringLiteral("PosRipresa"), split}});
    }

    // Takes the direct children only, in the order shown.
    static QStringList Texts(const QTreeWidgetItem& parent)
    {
        QStringList texts;
        for (int i = 0; i < parent.childCount(); ++i)
            texts << parent.child(i)->text(0);
        return texts;
    }

    CTemplateTree tree;
};

TEST_P(CTemplateTreeTest, AnEmptyTemplatesDatabaseLeavesTheTwoRoots)
{
    tree.FillTree();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(CTemplateTree::NodeOf(*tree.topLevelItem(0)).kind, Kind::StandardUnits);
    EXPECT_EQ(CTemplateTree::NodeOf(*tree.topLevelItem(1)).kind, Kind::Templates);
    EXPECT_EQ(tree.topLevelItem(1)->childCount(), 0);
    // Filling also makes the first root current, so there is a selected node without a click.
    EXPECT_EQ(tree.SelectedNode().kind, Kind::StandardUnits);
}

TEST_P(CTemplateTreeTest, ListsTheTemplatesUnderTheirOffersWithTheirWholeKeys)
{
    // School is added first but expected last, as the offers are listed by customer.
    const qint32 school = AddOffer(Templates(), {{QStringLiteral("CLIENTE"), QStringLiteral("School")}});
    const qint32 hall = AddOffer(Templates(), {{QStringLiteral("CLIENTE"), QStringLiteral("Hall")}});
    const qint32 empty = AddOffer(Templates(), {{QStringLiteral("CLIENTE"), QStringLiteral("Hall")}});
    // 70000 doesn't fit in 16 bits: cut to that size it would come back as 70000 - 65536 = 4464.
    AddTemplate(hall, 70000, QStringLiteral("Supply and return"), 3);
    // A null split has to read as -1, the same as the -1 stored for Classroom.
    AddTemplate(hall, 12, QStringLiteral("Exhaust"), QVariant());
    AddTemplate(school, 13, QStringLiteral("Classroom"), -1);

    tree.FillTree();

    const QTreeWidgetItem& root = *tree.topLevelItem(1);
    // the same customer twice: two nodes, in key order
    ASSERT_EQ(Texts(root), (QStringList{QStringLiteral("Hall"), QStringLiteral("Hall"), QStringLiteral("School")}));
    const QTreeWidgetItem& hallNode = *root.child(0);
    EXPECT_EQ(CTemplateTree::NodeOf(hallNode).kind, Kind::TemplateOffer);
    EXPECT_EQ(CTemplateTree::NodeOf(hallNode).idOffer, hall);
    EXPECT_EQ(CTemplateTree::NodeOf(*root.child(1)).idOffer, empty);
    // An offer without templates still gets its node.
    EXPECT_EQ(root.child(1)->childCount(), 0);
    EXPECT_TRUE(hallNode.isExpanded());
    ASSERT_EQ(Texts(hallNode), (QStringList{QStringLiteral("Exhaust"), QStringLiteral("Supply and return")}));

    const TemplateTreeNode big = CTemplateTree::NodeOf(*hallNode.child(1));
    EXPECT_EQ(big.kind, Kind::Template);
    EXPECT_EQ(big.idOffer, hall);
    EXPECT_EQ(big.idUnitRow, 70000);
    EXPECT_EQ(big.splitIndex, 3);
    EXPECT_EQ(CTemplateTree::NodeOf(*hallNode.child(0)).splitIndex, -1);  // stored without one
    EXPECT_EQ(CTemplateTree::NodeOf(*root.child(2)->child(0)).splitIndex, -1);

    // the chosen template opens in template mode
    tree.setCurrentItem(hallNode.child(1));
    const TemplateTreeNode chosen = tree.SelectedNode();
    COffer offer;
    // The mode has to be set before loading, because these keys belong to the templates database.
    offer.EditSession().m_bTemplateMode = true;
    ASSERT_TRUE(offer.LoadOffer(chosen.idOffer, chosen.idUnitRow));
    EXPECT_EQ(offer.Units().m_nIdUnitRow, 70000);
    EXPECT_EQ(offer.Header().m_nIdOffer, hall);
}

// Both engines must give the same order and the same reading of a null split.
INSTANTIATE_TEST_SUITE_P(Engines, CTemplateTreeTest, testing::Values(DbEngine::SQLite, DbEngine::PostgreSQL),
                         EngineTestName);

} // namespace
