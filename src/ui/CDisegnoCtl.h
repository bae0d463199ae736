#pragma once

#include "app/CEMF.h"

#include <QWidget>

#include <memory>

class COffer;

// The unit picture of the print options: the current unit rendered into "Disegno.emf" of the
// working folder (written as "Disegno.svg") and shown fitted, zoomed and centred in a frame; or
// a stored unit picture, such as a unit template's.
class CDisegnoCtl : public QWidget
{
    Q_OBJECT
public:
    explicit CDisegnoCtl(QWidget* parent = nullptr);
    ~CDisegnoCtl() override;

    // The offer whose loaded unit is drawn; not owned, may be null.
    void SetOffer(COffer* offer) { m_pOffer = offer; }
    // Renders the unit again, fitted to the width when the unit's "PrintScaledPrn" says so;
    // a picture that cannot be written keeps the one shown.
    void RenderUnitDrawing();
    // Shows a picture file in place of the unit (an ".emf" name is read as its SVG); false when
    // it cannot be read, and the control then shows a plain "no picture" frame (a template saved
    // on a machine whose templates folder is not shared has its picture there only).
    bool ShowPicture(const QString& path);
    void ClearPicture();
    bool HasPicture() const { return m_picture != nullptr; }
    // a picture was asked for and could not be read
    bool PictureMissing() const { return m_missing; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COffer* m_pOffer = nullptr;
    std::unique_ptr<CEMF> m_picture;
    bool m_missing = false;
};
