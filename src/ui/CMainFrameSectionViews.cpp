// The section form views of the main window: one per section of the unit, in unit order, shown
// in the section pane; and the recompute of the unit after changes.
#include "ui/CMainFrame.h"

#include "app/AppGlobals.h"
#include "app/CHintObj.h"
#include "casing/widgets/CProduzioneInfoView.h"
#include "controls/CWaitDialog.h"
#include "offer/CZEFDoc.h"

#include <QDialog>
#include "offer/COffer.h"
#include "platform/grid/GridCore.h"
#include "platform/messages/MessageBox.h"
#include "sections/base/CBaseSect.h"
#include "sections/base/SectionKinds.h"
#include "sections/base/SectionTypeCodes.h"
#include "sections/base/widgets/CBaseGrid.h"
#include "sections/base/widgets/CBaseView.h"
#include "sections/base/widgets/CEmptyView.h"
#include "sections/base/widgets/CPlenumView.h"
#include "sections/base/widgets/SectionViewClasses.h"
#include "sections/coils/widgets/CBatteriaBaseView.h"
#include "sections/coils/widgets/CBatteriaCondView.h"
#include "sections/coils/widgets/CBatteriaElettricaView.h"
#include "sections/coils/widgets/CBatteriaEvapView.h"
#include "sections/coils/widgets/CBatteriaRecuperoView.h"
#include "sections/coils/widgets/CBatteriaTabView.h"
#include "sections/coils/widgets/CBatteriaVerificaPage.h"
#include "sections/coils/widgets/CMultizonaTab1.h"
#include "sections/coils/widgets/CMultizonaTabView.h"
#include "sections/fans/widgets/CVentilView.h"
#include "sections/humidifiers/widgets/CUmidifVaporeView.h"
#include "sections/humidifiers/widgets/CUmidificatoriView.h"
#include "sections/mixing/widgets/CBaseGridRT.h"
#include "sections/mixing/widgets/CCameraMiscelaView.h"
#include "sections/other/widgets/CFiltriView.h"
#include "sections/other/widgets/CSilenziatoreView.h"
#include "sections/recovery/widgets/CRecupRotativoView.h"
#include "sections/recovery/widgets/CRecupSerrandeTab.h"
#include "sections/recovery/widgets/CRecupStaticoView.h"
#include "sections/recovery/widgets/CRecupTabView.h"
#include "ui/CWorkspaceBar.h"
#include "ui/CZEFView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// The view of junctions, inspection sections and lamps; until a kind's own view is there it stands
// in for it, since it edits any section's accessories.
const QString kGridViewClass = QString::fromLatin1(CBaseGrid::kClassName);
// the value the recompute hint carries to the section views
constexpr int kRecomputeHintValue = 1;

// Calls back when the user edits a control of the window: text typed, an entry picked, a box
// ticked, a grid cell changed. What the program writes into the controls does not count.
void WatchUserEdits(QWidget* window, QObject* context, const std::function<void()>& edited)
{
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textEdited, context, edited);
    for (QComboBox* combo : window->findChildren<QComboBox*>())
        QObject::connect(combo, &QComboBox::activated, context, edited);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isCheckable())
            QObject::connect(button, &QAbstractButton::clicked, context, edited);
    }
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (auto* grid = qobject_cast<GridCore*>(view->model()))
            QObject::connect(grid, &GridCore::cellEdited, context, edited);
    }
}

} // namespace

void CMainFrame::RegisterSectionViewClasses()
{
    SectionViewClasses::RegisterClass<CBaseGrid>();
    SectionViewClasses::RegisterClass<CFiltriView>();
    SectionViewClasses::RegisterClass<CPlenumView>();
    SectionViewClasses::RegisterClass<CUmidifVaporeView>();
    SectionViewClasses::RegisterClass<CUmidificatoriView>();
    SectionViewClasses::RegisterClass<CSilenziatoreView>();
    SectionViewClasses::RegisterClass<CCameraMiscelaView>();
    SectionViewClasses::RegisterClass<CVentilView>();
    SectionViewClasses::RegisterClass<CBatteriaBaseView>();
    SectionViewClasses::RegisterClass<CBatteriaCondView>();
    SectionViewClasses::RegisterClass<CBatteriaEvapView>();
    SectionViewClasses::RegisterClass<CBatteriaElettricaView>();
    SectionViewClasses::RegisterClass<CBatteriaRecuperoView>();
    SectionViewClasses::RegisterClass<CBatteriaTabView>();
    SectionViewClasses::RegisterClass<CBatteriaVerificaPage>();
    SectionViewClasses::RegisterClass<CMultizonaTabView>();
    SectionViewClasses::RegisterClass<CMultizonaTab1>();
    SectionViewClasses::RegisterClass<CRecupRotativoView>();
    SectionViewClasses::RegisterClass<CRecupStaticoView>();
    SectionViewClasses::RegisterClass<CRecupTabView>();
    SectionViewClasses::RegisterClass<CRecupSerrandeTab>();
    // the pages of the mixing chamber's view
    CBaseGridRT::RegisterViewClass();
}

QString CMainFrame::SectionViewClass(int typeCode)
{
    const SectionKind* kind = SectionKinds::Find(typeCode);
    return kind ? QString::fromLatin1(kind->viewClass) : QString();
}

QWidget* CMainFrame::NewSectionView(int typeCode) const
{
    const QString viewClass = SectionViewClass(typeCode);
    if (SectionViewClasses::IsRegistered(viewClass))
        return SectionViewClasses::Create(viewClass, &m_document);
    if (SectionViewClasses::IsRegistered(kGridViewClass))
        return SectionViewClasses::Create(kGridViewClass, &m_document);
    // only where no grid form is registered (a frame made without its view classes) does a
    // section's place show an empty form with its caption
    return new CEmptyView;
}

bool CMainFrame::CreateSectionView(int typeCode, CBaseSect* section, int position)
{
    if (position < -1 || position > m_arrSectionViews.size())
        throw std::out_of_range("no place " + std::to_string(position) + " in the section views");
    const qsizetype at = position == -1 ? m_arrSectionViews.size() : position;
    // a section without a view keeps an empty place, so that every index stays its section's
    m_arrSectionViews.insert(at, nullptr);
    if (SectionViewClass(typeCode).isEmpty())
        return false;
    QWidget* window = NewSectionView(typeCode);
    if (!window) {
        platform::showMessage(QStringLiteral("Unable to create window"));
        return false;
    }
    auto* view = dynamic_cast<CBaseView*>(window);
    if (!view) {
        delete window;
        platform::showMessage(QStringLiteral("Unable to create view"));
        return false;
    }
    window->hide();
    window->setParent(m_sectionFormPane->ClientArea());
    window->setObjectName(QStringLiteral("Grid"));
    view->m_pSect = section;
    view->m_nTypeCode = typeCode;
    if (section)
        section->m_pView = view;
    if (auto* follower = dynamic_cast<DocumentView*>(window))
        m_document.AddView(follower);
    view->OnInitialUpdate();
    WatchUserEdits(window, this, [this] { m_document.GetOffer()->MarkChanged(); });
    m_arrSectionViews[at] = window;
    m_document.GetOffer()->ResetPriceTotal();
    return true;
}

void CMainFrame::CreateProductionDataView()
{
    auto* view = new CProduzioneInfoView(m_document, m_sectionFormPane->ClientArea());
    view->hide();
    view->SetHost(this);
    view->OnInitialUpdate();
    SetProductionDataView(view);
}

QWidget* CMainFrame::ProductionDataView()
{
    if (!m_pProductionDataView)
        CreateProductionDataView();
    return m_pProductionDataView;
}

void CMainFrame::OnShowSectionView(int index)
{
    QWidget* view = nullptr;
    if (index >= 0 && index < m_arrSectionViews.size())
        view = m_arrSectionViews[index];
    else if (index == CWorkspaceBar::ProductionViews)
        view = ProductionDataView();
    // a form filling itself as it is shown (its selection run again, its fields written) makes
    // no edit: only looking at a stored unit leaves nothing to save
    m_document.GetOffer()->RunWithoutEdit([&] { m_sectionFormPane->SwitchPaneView(view, index); });
}

void CMainFrame::RemoveSectionViewAt(int index)
{
    if (index < 0 || index >= m_arrSectionViews.size())
        throw std::out_of_range("no section view " + std::to_string(index));
    QWidget* window = m_arrSectionViews.takeAt(index);
    if (!window)
        return;
    if (auto* follower = dynamic_cast<DocumentView*>(window))
        m_document.RemoveView(follower);
    auto* view = dynamic_cast<CBaseView*>(window);
    if (view->m_pSect && view->m_pSect->m_pView == view)
        view->m_pSect->m_pView = nullptr;
    view->m_pSect = nullptr;
    // a tab view's pages follow the document themselves and outlive this call until the deferred
    // deletion: they must neither hear of the next unit nor reach the sections going now
    for (QWidget* page : window->findChildren<QWidget*>()) {
        if (auto* follower = dynamic_cast<DocumentView*>(page))
            m_document.RemoveView(follower);
        if (auto* pageView = dynamic_cast<CBaseView*>(page))
            pageView->m_pSect = nullptr;
    }
    window->hide();
    // later: the view may be the one whose handler asked for the deletion
    window->deleteLater();
}

// The view goes before its section, and the pane lets go of it before that: no view is ever left
// with a section that is gone.
int CMainFrame::OnDeleteSection(int index)
{
    COffer& offer = *m_document.GetOffer();
    if (index < 0 || index >= offer.GetSectionCount())
        return 0;
    const int type = offer.GetSection(index)->GetTypeCode();
    offer.MarkChanged();
    m_sectionFormPane->SwitchPaneView(nullptr, CWorkspaceBar::DefaultView);
    RemoveSectionViewAt(index);
    offer.DeleteSectionAt(index);
    int lastRemoved = index;

    if (type == SectionType::Fan && index < offer.GetSectionCount()) {
        const int companion = offer.GetSection(index)->GetTypeCode() == SectionType::Junction ? index + 1 : index;
        const CBaseSect* section = offer.GetSection(companion);
        if (section && section->GetTypeCode() == SectionType::Plenum) {
            RemoveSectionViewAt(companion);
            offer.DeleteSectionAt(companion);
            lastRemoved = companion;
            if (m_arrSectionViews.isEmpty()) {
                m_pMainView->ResetDrawingState();
                OnRemoveSectionViews();
                m_pMainView->update();
            }
        }
    }
    offer.UpdateAfterSectionRemoval(lastRemoved, true);
    offer.ResetPriceTotal();
    return 1;
}

void CMainFrame::OnRemoveSectionViews()
{
    m_sectionFormPane->SwitchPaneView(nullptr, CWorkspaceBar::DefaultView);
    while (!m_arrSectionViews.isEmpty())
        RemoveSectionViewAt(int(m_arrSectionViews.size()) - 1);
}

void CMainFrame::SetActiveView(QWidget* view)
{
    m_pActiveView = view;
    // the keys go to the view's last control, as a form view takes them back when activated
    if (isActiveWindow() && view->isEnabled())
        (view->focusWidget() ? view->focusWidget() : view)->setFocus(Qt::OtherFocusReason);
}

bool CMainFrame::AddSectionView(CBaseSect& section)
{
    return CreateSectionView(section.GetTypeCode(), &section, -1);
}

void CMainFrame::UnitRebuilt()
{
    // each view was made before its section had its stored values
    for (QWidget* window : std::as_const(m_arrSectionViews)) {
        if (auto* view = dynamic_cast<CBaseView*>(window))
            view->UpdateData(false);
    }
    if (m_pUnitLoadWait)
        m_pUnitLoadWait->SetProgress(93, 0);
    m_document.UpdateAllViews(nullptr, HintSectionsLoaded);
    // the rebuilt fans keep the selections they were stored with
    g_bAggiornaVentilatori = false;
    RecomputeUnit();
    g_bAggiornaVentilatori = true;
    m_document.UpdateAllViews(nullptr, HintUnitLoaded);
    if (m_pUnitLoadWait)
        m_pUnitLoadWait->SetProgress(99, 0);
}

void CMainFrame::RecomputeUnit()
{
    if (!m_bRecomputeAllowed)
        return;
    COffer& offer = *m_document.GetOffer();
    // a recompute follows an edit, or a load, which counts as none
    offer.MarkChanged();
    m_document.UpdateAllViews(nullptr, HintWriteControls);
    offer.RenumberSections(false);
    const bool hasModel = offer.Unit().m_nIdModel != -1;
    if (hasModel)
        offer.ApplyUnitModel(offer.Unit().m_nIdModel, offer.Unit().m_nIdReturnModel, offer.Unit().m_nSplitIndex);
    if (hasModel && m_bRecomputeOnChange) {
        const CHintObj recompute(kRecomputeHintValue);
        m_document.UpdateAllViews(nullptr, HintRecompute, &recompute);
    }
    // the modules, the weight and the production data shown are of the unit as it stands
    offer.ComputeUnitFigures();
    UpdateUnitBar();
    m_document.UpdateAllViews(nullptr, HintUnitRecomputed);
}

void CMainFrame::OnGridValueChanged()
{
    if (m_bRecomputeOnChange)
        RecomputeUnit();
}
