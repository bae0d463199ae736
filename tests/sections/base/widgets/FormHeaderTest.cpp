/*
 * Checks that three forms of different classes carry the same header controls. For each of two
 * languages it creates the forms, lists them with references to their own grid and title, and
 * looks up the controls by id through FormControl. One loop then compares identity, text, state
 * and position, so a form that differs fails under its language and name. The language must be set
 * up before the forms, as their captions are read straight after construction.
 */
#include "sections/base/widgets/CBaseGrid.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/base/widgets/FormHeader.h"
#include "sections/humidifiers/widgets/CUmidifVaporeView.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "support/SampleLanguages.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

// The three grid forms share one header: the same controls under the same ids inside the form,
// the length caption in the interface language from the moment the form is made.
TEST(FormHeader, TheGridFormsShareTheHeaderInTheInterfaceLanguage)
{
    const struct
    {
        const char* language;
        const char* lengthCaption;
    } languages[] = {{"English", "Length"}, {"Italiano", "Lunghezza"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        const SampleLanguages texts(QString::fromLatin1(l.language), QString::fromLatin1(l.language));
        ASSERT_TRUE(texts.ready()) << qPrintable(texts.problem());
        CBaseGrid plain(nullptr);
        CBaseGridRT chamber(nullptr);
        CUmidifVaporeView humidifier(nullptr);
        // The entries hold references, so the forms above must be declared first and outlive this
        // table.
        const struct
        {
            const char* what;
            QWidget& form;
            CSectionGrid& grid;
            CLabel& title;
        } forms[] = {{"accessory form", plain, plain.Grid(), plain.m_title},
                     {"mixing chamber page", chamber, chamber.Grid(), chamber.m_title},
                     {"steam humidifier form", humidifier, humidifier.Grid(), humidifier.m_title}};
        for (const auto& f : forms) {
            SCOPED_TRACE(f.what);
            // Comparing addresses proves that the id leads to the form's own grid and not to a
            // second one.
            EXPECT_EQ(FormControl(f.form, FormHeader::IDC_GRID), &f.grid);
            EXPECT_EQ(FormControl(f.form, FormHeader::IDC_TITLE), &f.title);
            const auto* caption = qobject_cast<QLabel*>(FormControl(f.form, FormHeader::IDC_LENGTH_CAPTION));
            // The cast gives null for a missing control or one of another type, so this must hold
            // before the text is read.
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text(), QString::fromLatin1(l.lengthCaption));
            const auto* length = qobject_cast<QLineEdit*>(FormControl(f.form, FormHeader::IDC_LENGTH));
            ASSERT_NE(length, nullptr);
            EXPECT_TRUE(length->isReadOnly());
            const QWidget* view = FormControl(f.form, FormHeader::IDC_VIEW);
            ASSERT_NE(view, nullptr);
            EXPECT_TRUE(view->isHidden());
            EXPECT_FALSE(view->isEnabled());
            // A control's geometry counts from its parent's top left corner, so the form's
            // rectangle starts at (0, 0) too. Using the minimum size shows that no header control
            // is cut off when the form is at its smallest.
            const QRect form(QPoint(), f.form.minimumSize());
            for (int id : {FormHeader::IDC_GRID, FormHeader::IDC_LENGTH_CAPTION, FormHeader::IDC_LENGTH,
                           FormHeader::IDC_VIEW, FormHeader::IDC_TITLE}) {
                EXPECT_TRUE(form.contains(FormControl(f.form, id)->geometry())) << id;
            }
        }
    }
}
