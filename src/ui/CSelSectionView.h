#pragma once

#include "app/DocumentView.h"
#include "sections/base/SectionKinds.h"

#include <QMap>
#include <QWidget>

#include <span>

class CLabel;
class CMainFrame;
class CTrackLookButton;
class QPushButton;

// The section palette in the palette pane: a picture button per section kind under six headings.
// A click asks the main window to add a section of the button's kind after the selected one; the
// two heat-recovery buttons first check that the unit can take one.
class CSelSectionView : public QWidget, public DocumentView
{
    Q_OBJECT
public:
    // the headings, by their control ids
    using Heading = PaletteHeading;
    using enum PaletteHeading;
    // One section button: its control id, the type code it adds, the text number of the kind's
    // name (its tip), its normal and hot picture, its heading, and whether it is offered.
    struct PaletteButton
    {
        int id;
        int type;
        int nameText;
        int normalImage;
        int hotImage;
        Heading heading;
        bool shown;
    };
    static constexpr int kTemplateButton = 1184;
    static constexpr int kPlateRecoveryButton = 1097;
    static constexpr int kRotaryRecoveryButton = 1159;
    // the tip buffer of the buttons holds 80 characters with its end mark
    static constexpr int kMaxToolTipLength = 79;

    // The buttons of the section kind table: the type each adds, its tip and its pictures.
    static std::span<const PaletteButton> PaletteTable();
    // null for an id without a row
    static const PaletteButton* FindButton(int id);
    // The tip of a section button in the interface language, cut to kMaxToolTipLength; empty for
    // an id without a row.
    static QString ToolTipText(int id);

    explicit CSelSectionView(CMainFrame& frame, QWidget* parent = nullptr);
    ~CSelSectionView() override;

    // Pictures, heading colours, tips and captions; the buttons that are not offered hidden.
    void OnInitialUpdate();
    // HintLanguageChanged: the captions and tips in the new interface language; other hints change nothing.
    void OnUpdate(DocumentView* sender, int hint, const UpdateHint* object) override;

    // A click on a section button: the plate and rotary heat recovery after their checks, every
    // other id of the table straight away; an id without a row adds nothing.
    void OnSectionButton(int id);

    CTrackLookButton* GetButton(int id) const { return m_buttons.value(id); }
    CLabel* GetHeading(Heading heading) const { return m_headings.value(heading); }
    QPushButton* GetTemplateButton() const { return m_pTemplateButton; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void TranslateCaptions();
    void AddSection(int type);
    // the text of the refusal, 0 when the unit takes a heat recovery of that button
    int HeatRecoveryRefusal(int id) const;
    void LayOut();

    CMainFrame& m_frame;
    QMap<int, CLabel*> m_headings;
    QMap<int, CTrackLookButton*> m_buttons;
    QPushButton* m_pTemplateButton;
    bool m_bInitialized = false;
};
