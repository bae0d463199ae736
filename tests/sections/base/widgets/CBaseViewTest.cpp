/*
 * Checks how a view fills its title label, how a section's caption is composed, and when an empty
 * view can be created. The title tests attach a section with known figures to a small view through
 * m_pSect, call UpdateTitleLabel with a mode and a highlight flag, and read back the label's text,
 * colour and font. The caption test calls the static FormatCaption on a plain label, once per
 * interface language. Sections are declared before the view that points at them, so they outlive
 * it.
 */
#include "sections/base/CBaseSectGrid.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CEmptyView.h"
#include "support/SampleLanguages.h"
#include "support/ScopedLocale.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The order of the bases matters: QWidget comes first and is destroyed last, so the title label
// has left its parent's child list before QWidget deletes its children.
class TitledView : public QWidget, public CBaseView
{
public:
    TitledView() { m_title.setParent(this); }
};

// A section of a fixed length and weight.
class MeasuredSection : public CBaseSectGrid
{
public:
    MeasuredSection(int typeCode, double length, double weight)
        : CBaseSectGrid(typeCode), m_length(length), m_weight(weight)
    {
    }
    double GetLength() override { return m_length; }
    double GetWeight() override { return m_weight; }

private:
    double m_length;
    double m_weight;
};

QColor TextColor(const CLabel& label)
{
    // Reads the palette's WindowText role, so a colour applied by other means, such as a style
    // sheet, would not show up here.
    return label.palette().color(QPalette::WindowText);
}

const QColor kHighlighted(128, 0, 0);
const QColor kNormal(0, 0, 128);

} // namespace

TEST(BaseViewTitle, WithoutASectionNothingChanges)
{
    TitledView view;
    view.m_title.setText(QStringLiteral("before"));
    const QColor before = TextColor(view.m_title);
    // No section has been attached, so even a request to highlight must leave the flag false.
    view.UpdateTitleLabel(1, true);
    EXPECT_EQ(view.m_title.text(), u"before");
    EXPECT_EQ(TextColor(view.m_title), before);
    EXPECT_FALSE(view.m_bHighlighted);
}

TEST(BaseViewTitle, HighlightSwitchesOnceAndBack)
{
    MeasuredSection section(21, 1000, 0);
    section.GetStatusText() = QStringLiteral("Fan selected");
    TitledView view;
    view.m_pSect = &section;

    view.UpdateTitleLabel(1, true);
    EXPECT_EQ(view.m_title.text(), u"Fan selected");
    EXPECT_EQ(TextColor(view.m_title), kHighlighted);
    EXPECT_TRUE(view.m_title.font().bold());
    view.m_title.SetTextColor(0x00FF00); // the second call must leave the label alone
    view.UpdateTitleLabel(1, true);
    // Green is neither of the two title colours, so a repeated call that coloured the label again
    // would be noticed.
    EXPECT_EQ(TextColor(view.m_title), QColor(0, 255, 0));

    view.UpdateTitleLabel(1, false);
    EXPECT_EQ(TextColor(view.m_title), kNormal);
    EXPECT_FALSE(view.m_title.font().bold());
    EXPECT_FALSE(view.m_bHighlighted);
}

TEST(BaseViewTitle, AFilterKeepsItsTextWhileTheColoursSwitch)
{
    // Each round makes a new view, whose highlight starts off, so the colour switch really
    // happens. With type 9 the title keeps its own text in mode 1, where type 21 above shows its
    // status text.
    for (int filterType : {9, 10, 11, 12, 14}) {
        MeasuredSection filter(filterType, 500, 0);
        filter.GetStatusText() = QStringLiteral("computed");
        TitledView view;
        view.m_pSect = &filter;
        view.m_title.setText(QStringLiteral("F7 pocket filter"));
        view.UpdateTitleLabel(1, true);
        EXPECT_EQ(view.m_title.text(), u"F7 pocket filter") << filterType;
        EXPECT_EQ(TextColor(view.m_title), kHighlighted) << filterType;
    }
}

TEST(BaseViewTitle, OtherModesShowTheCalculationError)
{
    SampleLanguages languages{QStringLiteral("English"), QStringLiteral("English")};
    ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
    ASSERT_TRUE(languages.AddText(QStringLiteral("English"), 909800, QStringLiteral("Air flow too high")));
    MeasuredSection section(21, 1000, 0);
    // Both a status text and an error are set, so the title shows which of them mode 2 picks.
    section.GetStatusText() = QStringLiteral("status");
    section.SetCalcError(909800);
    TitledView view;
    view.m_pSect = &section;
    view.UpdateTitleLabel(2, false);
    EXPECT_EQ(view.m_title.text(), u"Air flow too high");
}

// The caption in each sample language: name, length in whole mm and weight to 0.1 kg, all in
// the interface language (its words and its decimal mark) whatever the print language is.
TEST(BaseViewCaption, NameLengthAndWeight)
{
    struct Case
    {
        const char* language;
        const char* printLanguage;
        const char* locale;
        const char* name;
        const char* lengthWord;
        const char* weightWord;
        const char* weight;
        const char* heavyWeight;
    };
    for (const Case& c : {Case{"English", "Italiano", "en_US", "Supply fan", "Length", "Weight", "350.3", "1,234.6"},
                          Case{"Italiano", "English", "it_IT", "Ventilatore di mandata", "Lunghezza", "Peso", "350,3",
                               "1.234,6"}}) {
        // The two languages differ in both cases, so a caption built from the print language would
        // fail.
        SampleLanguages languages{QString::fromLatin1(c.language), QString::fromLatin1(c.printLanguage)};
        ASSERT_TRUE(languages.ready()) << qPrintable(languages.problem());
        const ScopedLocale locale(c.locale);
        const QString name = QString::fromUtf8(c.name);
        // For the first English case this gives "Supply fan  Length 1200 mm - Weight 350.3 kg".
        const auto expected = [&](const char* length, const char* weight) {
            return QStringLiteral("%1  %2 %3 mm - %4 %5 kg")
                .arg(name, QString::fromUtf8(c.lengthWord), QString::fromLatin1(length),
                     QString::fromUtf8(c.weightWord), QString::fromLatin1(weight));
        };
        QLabel caption;

        // With length and weight both zero the figures are left out and the name keeps one
        // trailing space.
        MeasuredSection empty(21, 0, 0);
        empty.SetNameText(10400);
        CBaseView::FormatCaption(caption, &empty);
        EXPECT_EQ(caption.text(), name + u' ') << c.language;

        // The length is cut, not rounded: 1200.7 gives 1200. The weight is rounded, with the tie
        // 350.25 going up to 350.3.
        MeasuredSection measured(21, 1200.7, 350.25);
        measured.SetNameText(10400);
        CBaseView::FormatCaption(caption, &measured);
        EXPECT_EQ(caption.text(), expected("1200", c.weight)) << c.language;

        // a length keeps the digits of the form's length box; a weight is read as the other figures
        MeasuredSection heavy(21, 3460, 1234.56);
        heavy.SetNameText(10400);
        CBaseView::FormatCaption(caption, &heavy);
        EXPECT_EQ(caption.text(), expected("3460", c.heavyWeight)) << c.language;

        // The label still holds the heavy section's caption, so an empty text proves that null
        // clears it.
        CBaseView::FormatCaption(caption, nullptr);
        EXPECT_TRUE(caption.text().isEmpty());
    }
}

TEST(EmptyView, IsDisabledAndNeedsAParent)
{
    // Declared before the view, so the view is destroyed first and the pane does not delete it as
    // a child.
    QWidget pane;
    CEmptyView view;
    EXPECT_FALSE(view.isEnabled());
    EXPECT_FALSE(view.CreateView(nullptr));
    EXPECT_TRUE(view.CreateView(&pane));
    EXPECT_EQ(view.parentWidget(), &pane);
}
