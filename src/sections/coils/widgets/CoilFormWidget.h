#pragma once

#include "app/DocumentView.h"
#include "sections/base/widgets/CBaseView.h"

#include <QWidget>

#include <functional>
#include <memory>

class CDAOCombo;
class CLabel;
class CoilList;
class CoilListModel;
class CZEFDoc;
class QComboBox;

namespace platform {
class DialogUnits;
}

// The window of every coil form: it follows the document's update hints from construction until
// it is destroyed, and borrows its section. Controls carry their dialog control id as object name
// and are placed at rectangles in dialog units of the form's Verdana font.
class CoilFormWidget : public QWidget, public CBaseView, public DocumentView
{
    Q_OBJECT
public:
    ~CoilFormWidget() override;

    QWidget* Control(int id) const;
    // Another form takes the pane: what the user typed stays with the section, as before a save
    // (a refused value says why).
    void OnPaneViewHidden(int code) override;

protected:
    CoilFormWidget(CZEFDoc* document, QWidget* parent);

    // The handler runs on the user's choice in the list (what the program selects is no choice),
    // or on a click of the button; an exception becomes a message.
    template <class View>
    void OnChosen(int id, void (View::*handler)());
    template <class View>
    void OnClicked(int id, void (View::*handler)());
    // as OnChosen, for a handler that takes the id
    void OnChosenId(int id, std::function<void(int)> handler);

    void PlaceAt(QWidget& control, int id, QRect rect, bool visible = true);
    void Caption(int id, int textNumber, QRect rect, bool visible = true);
    void Label(int id, const QString& text, QRect rect, bool visible = true);
    void NumberEdit(int id, QRect rect, bool decimals, bool visible = true);
    void CheckBox(int id, int textNumber, QRect rect, bool visible = true);
    void ResultField(int id, QRect rect);
    // the calculate button, white on red
    void CalculateButton(int id, int textNumber, QRect rect);
    const platform::DialogUnits& Units() const { return *m_units; }

    CDAOCombo& List(int id) const;
    QComboBox& Combo(int id) const;
    // Every caption placed by Caption(), the calculate button, each control given its text number
    // (FormTexts) and the lists, in the interface language, after a change of it.
    void TranslateCaptions();
    // The main window redraws and the other views learn of the changed section.
    void TellChanged();
    // The section's price no longer holds: the offer's price total is reset, then TellChanged.
    void TellPriceChanged();

    CZEFDoc* m_pDocument;

private:
    void Connect(QObject* sender, bool click, std::function<void()> handler);

    CLabel& PlaceLabel(int id, const QString& text, QRect rect, bool visible);

    std::unique_ptr<platform::DialogUnits> m_units;
};

template <class View>
void CoilFormWidget::OnChosen(int id, void (View::*handler)())
{
    Connect(Control(id), false, [this, handler] { (static_cast<View*>(this)->*handler)(); });
}

template <class View>
void CoilFormWidget::OnClicked(int id, void (View::*handler)())
{
    Connect(Control(id), true, [this, handler] { (static_cast<View*>(this)->*handler)(); });
}

// A coil's geometry, fin-pitch, tube and fin combo boxes, showing the coil's list model.
struct CoilListCombos
{
    CDAOCombo* geometry;
    CDAOCombo* finPitch;
    CDAOCombo* tube;
    CDAOCombo* fin;

    // the model's four lists into the combo boxes, and the combo boxes' choices into the model
    void Show(const CoilListModel& lists) const;
    // The lists shown anew in the interface language's texts and decimal marks, after a change
    // of it; the choices are the model's first and stay.
    void Translate(CoilListModel& lists) const;
    void Take(CoilListModel& lists) const;
};
