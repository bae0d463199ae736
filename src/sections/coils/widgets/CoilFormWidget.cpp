/*
 * Builds the controls of a coil form and joins them to its handlers, the document and the
 * interface language. The placing helpers make a control and pass it to PlaceAt with its id;
 * Control, List and Combo find it again by that id, so a control has to be placed before a handler
 * is connected to it. Captions also keep their text number, which TranslateCaptions relies on.
 * CoilListCombos copies entries and choices between the four combo boxes and the list model.
 */
#include "sections/coils/widgets/CoilFormWidget.h"

#include "app/InterfaceText.h"
#include "controls/CClrButton.h"
#include "controls/CDAOCombo.h"
#include "controls/CEditHNum.h"
#include "controls/CLabel.h"
#include "controls/FormEnterKey.h"
#include "offer/CZEFDoc.h"
#include "platform/messages/MessageBox.h"
#include "platform/uikit/DialogUnits.h"
#include "platform/values/ColorRef.h"
#include "platform/values/LocaleNumbers.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionChangedNotifier.h"
#include "sections/base/SectionUnit.h"
#include "sections/base/widgets/FormControls.h"
#include "sections/base/widgets/FormTexts.h"
#include "sections/coils/CoilListModel.h"
#include "sections/coils/widgets/CoilFormFields.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>

CoilFormWidget::CoilFormWidget(CZEFDoc* document, QWidget* parent) : QWidget(parent), m_pDocument(document)
{
    // The font comes before the units, which are computed from it and used for each rectangle
    // placed later.
    setFont(QFont(QStringLiteral("Verdana"), 8));
    m_units = std::make_unique<platform::DialogUnits>(font());
    AddFormEnterKey(*this, [this] { focusNextChild(); });
    if (m_pDocument)
        m_pDocument->AddView(this);
}

CoilFormWidget::~CoilFormWidget()
{
    // Without this the document would go on sending hints to a destroyed view.
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

QWidget* CoilFormWidget::Control(int id) const
{
    return FormControl(*this, id);
}

void CoilFormWidget::OnPaneViewHidden(int)
{
    UpdateData(true);
}

// The id must belong to a CDAOCombo already placed; for a control of another type the cast gives
// null and there is nothing to refer to.
CDAOCombo& CoilFormWidget::List(int id) const
{
    return *qobject_cast<CDAOCombo*>(Control(id));
}

QComboBox& CoilFormWidget::Combo(int id) const
{
    return *qobject_cast<QComboBox*>(Control(id));
}

// Qt emits activated even when the user picks the entry already selected, so a handler must cope
// with an unchanged choice, as OnDutyKindChanged does.
void CoilFormWidget::Connect(QObject* sender, bool click, std::function<void()> handler)
{
    // Exceptions must not escape into Qt's signal delivery, so each handler is wrapped here.
    const auto run = [handler = std::move(handler)] { platform::reportExceptions(handler); };
    if (click)
        connect(qobject_cast<QAbstractButton*>(sender), &QAbstractButton::clicked, this, run);
    else
        connect(qobject_cast<QComboBox*>(sender), &QComboBox::activated, this, run);
}

void CoilFormWidget::OnChosenId(int id, std::function<void(int)> handler)
{
    Connect(Control(id), false, [id, handler = std::move(handler)] { handler(id); });
}

void CoilFormWidget::PlaceAt(QWidget& control, int id, QRect rect, bool visible)
{
    PlaceControl(*this, *m_units, control, id, rect, visible);
}

// Text given as words keeps no text number; use Caption for one that must follow the language.
void CoilFormWidget::Label(int id, const QString& text, QRect rect, bool visible)
{
    PlaceLabel(id, text, rect, visible);
}

CLabel& CoilFormWidget::PlaceLabel(int id, const QString& text, QRect rect, bool visible)
{
    auto* control = new CLabel;
    control->setText(text);
    PlaceAt(*control, id, rect, visible);
    return *control;
}

void CoilFormWidget::Caption(int id, int textNumber, QRect rect, bool visible)
{
    KeepTextNumber(PlaceLabel(id, InterfaceText(textNumber), rect, visible), textNumber);
}

void CoilFormWidget::TranslateCaptions()
{
    TranslateForm(*this);
    // a calculation's remark is a text number too
    UpdateTitleLabel(0, m_bHighlighted);
}

void CoilFormWidget::NumberEdit(int id, QRect rect, bool decimals, bool visible)
{
    auto* control = new CEditHNum;
    control->m_bAllowDecimal = decimals;
    control->setAlignment(Qt::AlignRight);
    PlaceAt(*control, id, rect, visible);
}

void CoilFormWidget::CheckBox(int id, int textNumber, QRect rect, bool visible)
{
    auto* box = new QCheckBox(InterfaceText(textNumber));
    KeepTextNumber(*box, textNumber);
    PlaceAt(*box, id, rect, visible);
}

void CoilFormWidget::ResultField(int id, QRect rect)
{
    auto* control = new CLabel;
    control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    control->setFrameShape(QFrame::StyledPanel);
    PlaceAt(*control, id, rect);
}

void CoilFormWidget::CalculateButton(int id, int textNumber, QRect rect)
{
    auto* calculate = new CClrButton;
    calculate->setText(InterfaceText(textNumber));
    KeepTextNumber(*calculate, textNumber);
    calculate->SetColors(colorRefFromRgb(255, 255, 255), colorRefFromRgb(255, 0, 0));
    PlaceAt(*calculate, id, rect);
}

void CoilFormWidget::TellChanged()
{
    NotifySectionChanged();
    // The first argument tells the side of the split: with a split index of 4, position 3 gives
    // true and position 4 gives false.
    if (SectionUnit* offer = m_pSect->m_pUnit)
        offer->UpdateViews(m_pSect->GetPosition() < offer->GetSplitIndex(), m_pSect->m_place.onTop);
}

void CoilFormWidget::TellPriceChanged()
{
    // Reset before the views are told, so that none of them redraws with the old total.
    if (SectionUnit* offer = m_pSect->m_pUnit)
        offer->ResetPriceTotal();
    TellChanged();
}

void CoilListCombos::Show(const CoilListModel& lists) const
{
    // Refilling by the program emits no activated signal, so Show can run inside a list's handler
    // without starting it again.
    const auto fill = [](CDAOCombo& combo, const CoilList& list) {
        combo.clear();
        for (const CoilListEntry& entry : list.entries())
            combo.addItem(LocalDecimalMarks(entry.text), entry.itemData);
        // addItem has already selected the first entry of the emptied box; this sets the model's
        // choice instead, and -1 leaves nothing selected.
        combo.setCurrentIndex(list.selection());
        combo.setEnabled(list.enabled);
    };
    fill(*geometry, lists.geometry);
    fill(*finPitch, lists.finPitch);
    fill(*tube, lists.tube);
    fill(*fin, lists.fin);
}

void CoilListCombos::Translate(CoilListModel& lists) const
{
    // Show refills the boxes from the model, so a choice not yet taken would be lost without this.
    Take(lists);
    lists.Translate();
    Show(lists);
}

// Only positions are copied, so the boxes must still show the model's present entries: after a
// refill of the model, call Show before Take.
void CoilListCombos::Take(CoilListModel& lists) const
{
    lists.geometry.select(geometry->currentIndex());
    lists.finPitch.select(finPitch->currentIndex());
    lists.tube.select(tube->currentIndex());
    lists.fin.select(fin->currentIndex());
}
