/*
 * Checks the texts a section supplies: its tooltip in the interface language, and its printed name
 * and expanded cell codes in the print language. The fixture keeps the two languages different, so
 * a text taken from the wrong one fails the comparison. The tooltip gets its figures through the
 * virtual getters that MeasuredSection overrides, and its width from the owning unit. A cell code
 * is resolved from the section's position, its accessory choices and their texts, which the tests
 * therefore fill in before expanding.
 */
#include "sections/base/CBaseSectGrid.h"
#include "platform/rtf/RichTextTarget.h"
#include "support/OfferBackedUnit.h"
#include "support/ScopedLocale.h"
#include "support/SampleLanguages.h"

#include <gtest/gtest.h>

namespace {

// A section whose dimensions the test sets; the pressure drop -1 is that of an incomplete one.
class MeasuredSection : public CBaseSectGrid
{
public:
    MeasuredSection() : CBaseSectGrid(25) { SetNameText(10420); }
    double GetLength() override { return length; }
    double GetHeight() override { return height; }
    double GetWeight() override { return weight; }
    double GetPressureDrop() override { return pressureDrop; }

    double length = -1.0;
    double height = 0.0;
    double weight = 0.0;
    double pressureDrop = -1.0;
};

// English on the screen, Italian on paper, with the texts 2000 and 2500 in the print language.
class SectionTextsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so missing languages are
        // reported once here and not as a row of wrong texts.
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        // These texts are added in Italian alone, so an answer of "Testo 2000" shows that the cell
        // code was looked up in the print language.
        ASSERT_TRUE(languages.AddText(QStringLiteral("Italiano"), 2000, QStringLiteral("Testo 2000")));
        ASSERT_TRUE(languages.AddText(QStringLiteral("Italiano"), 2500, QStringLiteral("Testo 2500")));
    }

    SampleLanguages languages{QStringLiteral("English"), QStringLiteral("Italiano")};
};

QString Tooltip(CBaseSect& section)
{
    // The text starts out filled, so the comparisons also show that the tooltip replaces the
    // caller's string and does not append to it.
    QString text = QStringLiteral("old");
    section.GetTooltipText(text);
    return text;
}

} // namespace

TEST_F(SectionTextsTest, TooltipShowsWhatIsNotAboveZeroAsZeroButThePressureDropAsItIs)
{
    OfferBackedUnit unit;
    unit.EditUnit().m_dWidth = 1450.0;
    unit.EditUnit().m_nPanelThicknessCode = 1;  // 50 mm panels
    MeasuredSection section;
    EXPECT_EQ(Tooltip(section), u"Junction\nDimensions: W100XH0xL0 mm\nWeight: 0.0 kg\nPD -1 Pa")
        << "a section that is not loaded, in no unit: the width is the 100 mm panels' only";

    // With the unit the width becomes 1450 + 50 = 1500, where 100 was added to nothing before.
    // Length and weight are rounded to one decimal (1234.56 to 1234.6, 87.04 to 87.0), the
    // pressure drop to a whole number (123.6 to 124).
    section.m_pUnit = &unit;
    section.length = 1234.56;
    section.height = 2100.0;
    section.weight = 87.04;
    section.pressureDrop = 123.6;
    EXPECT_EQ(Tooltip(section), u"Junction\nDimensions: W1500XH2100xL1234.6 mm\nWeight: 87.0 kg\nPD 124 Pa");
    {
        // The locale changes the decimal mark but not the words, which stay English. The inner
        // block ends its effect, and the tooltip after it expects the decimal point again.
        const ScopedLocale italian("it_IT");
        EXPECT_EQ(Tooltip(section), u"Junction\nDimensions: W1500XH2100xL1234,6 mm\nWeight: 87,0 kg\nPD 124 Pa")
            << "the interface language's decimal mark";
    }

    // Both values are negative but are treated differently: the weight is raised to 0.0, while the
    // -1 of the pressure drop stays visible.
    section.weight = -3.0;
    section.pressureDrop = -1.0;
    EXPECT_EQ(Tooltip(section), u"Junction\nDimensions: W1500XH2100xL1234.6 mm\nWeight: 0.0 kg\nPD -1 Pa");
}

TEST_F(SectionTextsTest, TextCodesOfTheBaseAndOfTheGridKinds)
{
    CBaseSect plain;
    plain.SetPosition(3);
    CBaseSectGrid chamber(6);
    chamber.SetPosition(4);
    // accessory 250: value 473 chosen (text 510473), 62 the default (text 510062); 227 holds a
    // value without text; 252 keeps its default but is printed always
    chamber.m_accessories.texts = {{473, 510473}, {62, 510062}, {843, 510843}};
    // The choice differs from its default, so it is printed without printAlways, and the text is
    // that of the value 473, not of the default 62.
    CAccessorioInfo damper;
    damper.value = 473;
    damper.defaultValue = 62;
    chamber.m_accessories.choices.insert(250, damper);
    CAccessorioInfo withoutText;
    withoutText.value = 999;
    withoutText.defaultValue = 605;
    chamber.m_accessories.choices.insert(227, withoutText);
    CAccessorioInfo printed;
    printed.value = printed.defaultValue = 843;
    printed.printAlways = true;
    chamber.m_accessories.choices.insert(252, printed);
    // The value 829 has no entry in the texts either, yet "/d298" expects an empty string and not
    // "#Err 02": an unmarked default stays silent even when its text is missing.
    CAccessorioInfo silent;
    silent.value = silent.defaultValue = 829;
    chamber.m_accessories.choices.insert(298, silent);

    // The same number can mean different things by section: "/d250" is a missing text for the
    // plain section but an accessory for the chamber, while 2000 and 2500 are texts for both.
    const struct
    {
        CBaseSect* section;
        const char* cell;
        const char* expected;
    } cases[] = {
        {&plain, "/d0", "3"},
        {&plain, "/d", "3"},                 // no digits read as 0
        {&plain, "/d2000", "Testo 2000"},
        {&plain, "/d 2500 mm", "Testo 2500"}, // a leading blank is read past
        {&plain, "/d250", " "},               // the base reads every number as a text
        {&chamber, "/d0", "4"},
        {&chamber, "/d2000", "Testo 2000"},
        {&chamber, "/d2500", "Testo 2500"},
        {&chamber, "/d250", "Serranda sulla parete laterale opposta (esempio)"},
        {&chamber, "/d252", "Tasche lunghe (esempio)"},
        {&chamber, "/d298", ""},              // the default, not marked to print
        {&chamber, "/d241", "Err#3"},         // a kind the section does not have
        {&chamber, "/d-7", "Err#3"},
        {&chamber, "/d227", "#Err 02"},       // a value without text
        {&plain, "/a12", " "},
        {&chamber, "/a", " "},
    };
    for (const auto& c : cases) {
        const QString cell = QString::fromUtf8(c.cell);
        // The prefilled text exposes an expansion that leaves its output untouched, which matters
        // for the rows expecting a blank or an empty string.
        QString text = QStringLiteral("old");
        if (cell.startsWith(u"/a"))
            c.section->ExpandValueCode(0, cell, text);
        else
            c.section->ExpandTextCode(0, cell, text);
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.cell << " of type " << c.section->GetTypeCode();
    }

    // the code may stand anywhere in the cell
    QString text;
    // The result is the expansion alone: "Side " before the code and "/n" after it are dropped.
    chamber.ExpandTextCode(5, QStringLiteral("Side /d250/n"), text);
    EXPECT_EQ(text, u"Serranda sulla parete laterale opposta (esempio)");
}

TEST_F(SectionTextsTest, NamesAndDescriptions)
{
    CBaseSectGrid junction(25);
    junction.SetNameText(10420);
    // One text number gives two names: the stored one is the English text, while both print
    // getters answer the Italian one.
    EXPECT_EQ(junction.m_strName, u"Junction") << "the interface language";
    QString name;
    junction.GetPrintName(name);
    EXPECT_EQ(name, u"Giunzione");
    junction.GetPrintNameText(name);
    EXPECT_EQ(name, u"Giunzione");

    QString technical = QStringLiteral("kept");
    junction.GetTechnicalDescription(0, QStringLiteral("/v3"), technical);
    EXPECT_EQ(technical, u"kept") << "the base has no technical values";

    // The extra description is appended to the caller's list, here as an empty entry, and leaves
    // the entries already there alone.
    QStringList extra{QStringLiteral("first")};
    junction.GetExtraDescription(extra);
    EXPECT_EQ(extra, (QStringList{QStringLiteral("first"), QString()}));

    // Both kinds of replacement are recorded in one list, so the check shows that the description
    // arrives exactly once and unchanged, whichever call delivers it.
    struct Target : RichTextTarget
    {
        void ReplaceWithRichText(const QString& rtf) override { shown.append(rtf); }
        void ReplaceWithPlainText(const QString& text) override { shown.append(text); }
        QString GetRichText() const override { return shown.join(QString()); }
        QStringList shown;
    } target;
    junction.m_strDescription = QStringLiteral("{\\rtf1 Junction}");
    junction.ShowDescriptionText(0, target);
    EXPECT_EQ(target.shown, QStringList{QStringLiteral("{\\rtf1 Junction}")});
}
