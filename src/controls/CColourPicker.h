#pragma once

#include <QPushButton>

// A button that shows a colour and, when clicked, drops down a palette to choose another
// (CColourPopup). It edits its text colour or its background colour, by its selection mode.
// Colours are COLORREF values (0x00BBGGRR). Its signals tell the parent every step, in this
// order: dropDown when the palette opens; selectionChanged for each hot cell; closeUp and then
// selectionAccepted or selectionCancelled when the palette closes.
class CColourPicker : public QPushButton
{
    Q_OBJECT
public:
    enum SelectionMode { TextMode = 1, BackgroundMode = 2 };

    explicit CColourPicker(QWidget* parent = nullptr);

    // The text colour in text mode, the background colour otherwise.
    quint32 GetColour() const;
    void SetColour(quint32 colour);
    int GetSelectionMode() const { return m_mode; }
    void SetSelectionMode(int mode);
    // When set, the colour shown follows the palette's hot cell while it is open.
    bool GetTrackSelection() const { return m_trackSelection; }
    void SetTrackSelection(bool track) { m_trackSelection = track; }

signals:
    void selectionChanged(quint32 colour);
    void dropDown(quint32 colour);
    void closeUp(quint32 colour);
    // When the parent changes the picker's colour in answer to this, selectionChanged follows
    // with the accepted colour.
    void selectionAccepted(quint32 colour);
    void selectionCancelled(quint32 initialColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openPopup();
    void onHotColour(quint32 colour);
    void onAccepted(quint32 colour);
    void onCancelled(quint32 initialColour);
    int arrowSide() const;

    bool m_dropDownOpen = false;
    bool m_trackSelection = false;
    quint32 m_background;
    quint32 m_text;
    int m_mode = BackgroundMode;
};

// Form data exchange: saving, the variable takes the picker's colour; loading, the picker shows
// the variable's colour.
void DDX_ColourPicker(bool saving, CColourPicker& picker, quint32& colour);
