// Loading the sections of the offer's current unit, with their views and the unit's progress.
#include "ui/CMainFrame.h"

#include "offer/widgets/CDlgTratSheet.h"

#include "offer/CZEFDoc.h"
#include "app/InterfaceText.h"
#include "controls/CProgressBar.h"
#include "controls/CWaitDialog.h"
#include "offer/COffer.h"

#include <QDialog>
#include <QGuiApplication>

namespace {

// The offer's steps on the status bar's progress bar and, when there is one, the wait dialog's
// first bar as the share of the stored rows done.
class UnitLoadProgress : public ProgressIndicator
{
public:
    UnitLoadProgress(CProgressBar& bar, CWaitDialog* wait) : m_bar(bar), m_wait(wait) {}

    bool SetRangeAndStep(int lower, int upper, int step) override
    {
        m_rows = upper - lower;
        return m_bar.SetRangeAndStep(lower, upper, step);
    }
    void SetStep(int step) override { m_bar.SetStep(step); }
    void StepIt() override
    {
        m_bar.StepIt();
        ++m_done;
        if (m_wait && m_rows > 0)
            m_wait->SetProgress(m_done * 100 / m_rows, 0);
    }
    void SetText(const QString& text) override { m_bar.SetText(text); }

private:
    CProgressBar& m_bar;
    CWaitDialog* m_wait;
    int m_rows = 0;
    int m_done = 0;
};

} // namespace

bool CMainFrame::LoadUnitSections(CWaitDialog* wait)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    COffer& offer = *m_document.GetOffer();
    if (wait)
        wait->SetMessageText(QString(), InterfaceText(25040) + u' ' + offer.Header().m_strOfferNumber);
    bool loaded = false;
    {
        CProgressBar bar(m_statusBar, QString(), 40, 100);
        UnitLoadProgress progress(bar, wait);
        m_pUnitLoadWait = wait;
        loaded = offer.LoadUnitSections(&progress);
        m_pUnitLoadWait = nullptr;
    }
    if (loaded) {
        offer.ComputeUnitLength();
        if (wait)
            wait->SetProgress(100, 0);
    }
    UpdateUnitBar();
    // an air treatment sheet left open shows the unit now loaded
    if (m_pTratSheet)
        m_pTratSheet->FollowUnit();
    QGuiApplication::restoreOverrideCursor();
    // a unit without sections is loaded, yet there was nothing to load
    return loaded && offer.GetSectionCount() > 0;
}
