#pragma once

#include <QObject>
#include <QRect>

class QComboBox;
class QComboBox;
class QWidget;

namespace platform {

// A dialog template places and sizes a form's controls in dialog units of the form's font, while
// each text is drawn in its own control's font and in the interface language: a text may need
// more room than the template gives it. The fit gives every shown caption, button and list the
// width its text needs, and a control that cannot be narrower (a grid sized to its columns) its
// least width. It takes the free room right of the text first; where that is too little,
// the controls right of it on its line move right, and with each of them every control the
// template gives the same left, so that columns stay columns. A frame grows round what it holds,
// and the form's least width with them. Each fit starts from the template's places: the form is
// fitted when it is shown and again whenever a text, a list or a shown control of it changes.
class DialogTextFit : public QObject
{
    Q_OBJECT
public:
    // Fits the form's controls from now on, once however often it is called; the form owns the
    // fit.
    static void Install(QWidget& form);
    // Puts the control at its template place on the form, which the fits start from (a control
    // placed otherwise starts from where the first fit finds it), and fits the form from now on.
    static void Place(QWidget& form, QWidget& control, const QRect& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DialogTextFit(QWidget& form);
    void Fit();
    // a change of the list's entries fits the form again
    void FollowEntries(QComboBox& list);

    QWidget& m_form;
    // the form's least width as the template gives it, once the form has been fitted
    int m_templateMinimumWidth = -1;
    bool m_fitting = false;
};

} // namespace platform
