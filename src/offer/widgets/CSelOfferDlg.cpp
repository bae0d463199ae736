/*
 * Lists the stored offers, or the templates, with the units of the chosen offer below, and lets
 * the user open, copy from or delete what is chosen. The choice is held as two keys,
 * m_nSelectedOffer and m_nSelectedUnit, taken from the current rows of the grids or from a number
 * typed whole. Searching, clicking and moving by keys reload the unit list when the offer key
 * changes, and m_nListedUnitsOffer records whose units it shows. The frame is told when the start
 * sheet is to finish or be cancelled, and LoadSelection turns the keys into a loaded offer.
 */
#include "offer/widgets/CSelOfferDlg.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/InterfaceLanguage.h"
#include "app/InterfaceText.h"
#include "offer/CZEFDoc.h"
#include "controls/CEditH.h"
#include "controls/FormEnterKey.h"
#include "offer/COffer.h"
#include "offer/StoredOffers.h"
#include "offer/UnitLetters.h"
#include "offer/widgets/CGXOfferWnd.h"
#include "platform/grid/GridQueryCore.h"
#include "platform/messages/MessageBox.h"
#include "offer/widgets/StartSheetFrame.h"

#include <QDate>
#include <QVBoxLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kOpenTemplateText = 28001;
constexpr int kDeleteTemplateText = 975241;
constexpr int kUnitLettersHeading = 993592;
constexpr int kUnitLettersWidth = 40;

} // namespace

// The mode is read once here, and is false when the document has no offer. It decides the data
// source, the query, the columns, the texts and the way an offer is loaded.
CSelOfferDlg::CSelOfferDlg(CZEFDoc& document, StartSheetFrame& frame, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
    , m_frame(frame)
    , m_bTemplateMode(document.GetOffer() && document.GetOffer()->Session().m_bTemplateMode)
    , m_labelNumber(new QLabel(this))
    , m_editNumber(new CEditH(this))
    , m_labelSlash(new QLabel(QStringLiteral("/"), this))
    , m_editYear(new CEditH(this))
    , m_labelCustomer(new QLabel(this))
    , m_editCustomer(new CEditH(this))
    , m_gridOffers(new CGXOfferWnd(this))
    , m_gridUnits(new CGXOfferWnd(this))
    , m_btnCopy(new QPushButton(this))
    , m_btnDelete(new QPushButton(this))
{
    const QDate today = QDate::currentDate();
    m_nSearchYear = today.isValid() ? today.year() : -1;
    // -1 stands for no year, here as in UpdateData, so the validator lets it through.
    m_editYear->setValidator(new QIntValidator(-1, 9999, m_editYear));
    m_editYear->setText(QString::number(m_nSearchYear));

    auto* search = new QHBoxLayout;
    search->addWidget(m_labelNumber);
    search->addWidget(m_editNumber);
    search->addWidget(m_labelSlash);
    search->addWidget(m_editYear);
    search->addSpacing(12);
    search->addWidget(m_labelCustomer);
    search->addWidget(m_editCustomer, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnCopy);
    buttons->addWidget(m_btnDelete);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(m_gridOffers, 3);
    layout->addWidget(m_gridUnits, 2);
    layout->addLayout(buttons);

    // Wraps a member function so that its exceptions are reported inside the slot; Qt does not
    // support exceptions leaving a slot through its event loop. The lambda takes no arguments, so
    // it fits signals with any parameters.
    const auto guarded = [this](void (CSelOfferDlg::*handler)()) {
        return [this, handler] { platform::reportExceptions([&] { (this->*handler)(); }); };
    };
    // The year field has no such connection: a new year filters the list at Enter in the number or
    // year field, or at the next change of the number.
    connect(m_editNumber, &QLineEdit::textChanged, this, guarded(&CSelOfferDlg::OnNumberChange));
    connect(m_editCustomer, &QLineEdit::textChanged, this, guarded(&CSelOfferDlg::OnCustomerChange));
    connect(m_btnCopy, &QPushButton::clicked, this, guarded(&CSelOfferDlg::OnCopyUnit));
    connect(m_btnDelete, &QPushButton::clicked, this, guarded(&CSelOfferDlg::OnDeleteProject));
    for (CGXOfferWnd* list : {m_gridOffers, m_gridUnits}) {
        connect(list, &CGXOfferWnd::cellClicked, this, guarded(&CSelOfferDlg::OnLButtonUp));
        connect(list, &CGXOfferWnd::rowDoubleClicked, this, guarded(&CSelOfferDlg::OnLButtonDblClk));
    }
    // Enter in a search field searches and moves to the offers found; it never opens the offer
    // chosen before
    for (CEditH* search : {m_editNumber, m_editYear, m_editCustomer}) {
        AddFormEnterKey(*search, [this, search] {
            platform::reportExceptions([&] {
                if (search == m_editCustomer)
                    OnCustomerChange();
                else
                    OnNumberChange();
                m_gridOffers->setFocus();
            });
        });
    }
    // keys move the current row as well as clicks do
    connect(&m_gridOffers->Grid(), &GridCore::currentCellChanged, this, guarded(&CSelOfferDlg::FollowCurrentOffer));
}

CSelOfferDlg::~CSelOfferDlg() = default;

OfferListQuery CSelOfferDlg::OfferQuery() const
{
    return offerlists::Offers(m_bTemplateMode, g_UserName);
}

// Built from m_nSelectedOffer, so that key has to be set before the unit list is opened or
// reloaded.
OfferListQuery CSelOfferDlg::UnitQuery() const
{
    return offerlists::UnitsOf(m_nSelectedOffer);
}

// The order counts: the offers are opened first, their current row gives the key, and the unit
// query is built from that key. If either list does not open, the start sheet is cancelled.
bool CSelOfferDlg::OnInitDialog()
{
    if (!OpenOfferList())
        return false;
    m_nSelectedOffer = -1;
    m_nSelectedUnit = -1;
    // Grid rows count from 1; row 0 means that none is selected and leaves the key at -1.
    if (const int row = m_gridOffers->GetSelectedRow())
        m_nSelectedOffer = m_gridOffers->GetRowKey(row);
    const CDataSource& source = m_bTemplateMode ? g_DataSourceTemplate : g_DataSourceOfferte;
    if (!m_gridUnits->OpenList(source, UnitQuery())) {
        m_frame.CancelStartSheet();
        return false;
    }
    LayoutUnitList();
    // Until this is set, FollowCurrentOffer ignores the row changes that opening the offer list
    // may cause.
    m_bUnitListOpen = true;
    m_nListedUnitsOffer = m_nSelectedOffer;
    const COffer* offer = m_document.GetOffer();
    // Copying needs an open offer with a key to receive the unit; OnCopyUnit relies on this.
    m_btnCopy->setVisible(offer && offer->Header().m_nIdOffer != -1);
    // Comes after m_nListedUnitsOffer is set, or the selected unit would be taken for one of
    // another offer and dropped.
    GetSelection();
    SetTexts();
    return true;
}

// Also run after a deletion, to read the list anew.
bool CSelOfferDlg::OpenOfferList()
{
    const CDataSource& source = m_bTemplateMode ? g_DataSourceTemplate : g_DataSourceOfferte;
    if (!m_gridOffers->OpenList(source, OfferQuery())) {
        m_frame.CancelStartSheet();
        return false;
    }
    LayoutOfferList();
    return true;
}

// The numbers are grid columns as the query of the mode delivers them: templates use 2 and 3,
// offers 2 to 6. A change to the query's columns has to be followed here.
void CSelOfferDlg::LayoutOfferList()
{
    GridCore& grid = m_gridOffers->Grid();
    grid.HideCols(1, 1);
    grid.SetColWidth(2, 2, 40);
    if (m_bTemplateMode) {
        grid.SetColWidth(3, 3, 300);
        m_gridOffers->SetHeaders({{2, InterfaceText(25110)}, {3, InterfaceText(28011)}});
    } else {
        grid.SetColWidth(3, 3, 150);
        grid.SetColWidth(6, 6, 80);
        // customer and reference share what the other columns leave
        m_gridOffers->SetStretchColumns(4, 5);
        m_gridOffers->QueryGrid().SetColumnText(6, GridQueryCore::ShortDate(InterfaceLocale(g_LanguageName)));
        m_gridOffers->SetHeaders(
            {{2, InterfaceText(25110)}, {3, InterfaceText(28010)}, {4, InterfaceText(28020)}, {5, InterfaceText(27020)}, {6, InterfaceText(27160)}});
    }
    // Comes after the headers and the date format, so that the widths are fitted to the texts on
    // show.
    m_gridOffers->FitColumnsToTexts();
    grid.Redraw();
}

// Applied when the list is opened and again by ReloadUnitList after each new query.
void CSelOfferDlg::LayoutUnitList()
{
    GridCore& grid = m_gridUnits->Grid();
    grid.HideCols(1, 1);
    grid.SetColWidth(2, 2, kUnitLettersWidth);
    grid.SetColWidth(3, 3, 230);
    grid.SetColWidth(4, 5, 150);
    // the letters tell apart units that share a reference
    m_gridUnits->QueryGrid().SetColumnText(2, [](const QVariant& place) { return UnitLetters(place.toInt()); });
    m_gridUnits->QueryGrid().SetColumnText(5, GridQueryCore::FixedDecimals(InterfaceLocale(g_LanguageName), 2));
    m_gridUnits->SetHeaders({{2, InterfaceText(kUnitLettersHeading)},
                             {3, InterfaceText(27050)},
                             {4, InterfaceText(25112)},
                             {5, InterfaceText(25113)}});
    m_gridUnits->FitColumnsToTexts();
    grid.Redraw();
}

void CSelOfferDlg::SetTexts()
{
    setWindowTitle(InterfaceText(m_bTemplateMode ? kOpenTemplateText : 28000));
    m_labelNumber->setText(InterfaceText(28010));
    m_labelCustomer->setText(InterfaceText(27010));
    m_btnCopy->setText(InterfaceText(90355));
    m_btnDelete->setText(InterfaceText(m_bTemplateMode ? kDeleteTemplateText : 12575));
    // With the number field hidden and empty, GetSelection goes by the current row.
    if (m_bTemplateMode) {
        for (QWidget* search : std::initializer_list<QWidget*>{m_labelNumber, m_editNumber, m_labelSlash, m_editYear,
                                                                m_labelCustomer, m_editCustomer})
            search->hide();
    }
}

void CSelOfferDlg::UpdateData()
{
    m_strSearchNumber = m_editNumber->text();
    bool valid = false;
    const int year = m_editYear->text().toInt(&valid);
    // Text that is no number, an empty field included, gives -1; "2024" gives 2024.
    m_nSearchYear = valid ? year : -1;
    m_strSearchCustomer = m_editCustomer->text();
}

void CSelOfferDlg::OnNumberChange()
{
    UpdateData();
    m_gridOffers->FilterByNumber(m_nSearchYear, m_strSearchNumber);
    // The filter can leave another row current, or none, so the unit list has to follow.
    FollowCurrentOffer();
}

void CSelOfferDlg::OnCustomerChange()
{
    UpdateData();
    // Filters by the customer alone; the number and year typed are not passed on.
    m_gridOffers->FilterByCustomer(m_strSearchCustomer);
    FollowCurrentOffer();
}

// Sets both keys and tells whether they are enough to open an offer. A number typed whole is
// enough by itself: if it finds offer 12 while the row of offer 7 is current, the keys become 12
// and -1 and the result is true. Otherwise both an offer row and a unit row are needed; with no
// unit the result is false, yet m_nSelectedOffer is still set.
bool CSelOfferDlg::GetSelection()
{
    m_nSelectedUnit = -1;
    UpdateData();
    const int offerRow = m_gridOffers->GetSelectedRow();
    const qint32 chosenOffer = offerRow != 0 ? m_gridOffers->GetRowKey(offerRow) : -1;
    const int unitRow = m_gridUnits->GetSelectedRow();
    // the units shown are those of the offer chosen only once the list has followed it
    const qint32 chosenUnit = unitRow != 0 && chosenOffer != -1 && chosenOffer == m_nListedUnitsOffer
                                  ? m_gridUnits->GetRowKey(unitRow) : -1;
    int foundRow = 0;
    // a number typed whole picks its offer of the year, on the unit chosen when that offer is the
    // one chosen; a part of a number only narrows the list, whose choice stands
    if (!m_strSearchNumber.trimmed().isEmpty() && m_gridOffers->FindOffer(m_strSearchNumber, m_nSearchYear, &foundRow)) {
        m_nSelectedOffer = m_gridOffers->GetRowKey(foundRow);
        if (m_nSelectedOffer == chosenOffer)
            m_nSelectedUnit = chosenUnit;
        return true;
    }
    m_nSelectedOffer = chosenOffer;
    m_nSelectedUnit = chosenUnit;
    return chosenOffer != -1 && chosenUnit != -1;
}

// Goes by the keys as last set. The unit key may be -1, as after a typed number that found an
// offer other than the current one.
bool CSelOfferDlg::LoadSelection(COffer& offer) const
{
    return m_bTemplateMode ? offer.OpenTemplate(m_nSelectedOffer, m_nSelectedUnit)
                           : offer.LoadOffer(m_nSelectedOffer, m_nSelectedUnit);
}

void CSelOfferDlg::OnLButtonUp()
{
    const int previous = m_nSelectedOffer;
    GetSelection();
    // Clicks in the unit list arrive here as well. Reloading only for a different offer keeps the
    // unit row just clicked.
    if (m_nSelectedOffer != previous)
        ReloadUnitList();
}

// Reached from the searches and from the grid's own row change. The comparison with the key held
// means that a second call for the same offer does nothing, so the units are not read twice.
void CSelOfferDlg::FollowCurrentOffer()
{
    if (!m_bUnitListOpen)
        return;
    const int row = m_gridOffers->GetSelectedRow();
    const qint32 current = row != 0 ? m_gridOffers->GetRowKey(row) : -1;
    if (current == m_nSelectedOffer)
        return;
    // Set before the reload, whose query reads it. With no row left the key is -1, and the units
    // are queried for that.
    m_nSelectedOffer = current;
    m_nSelectedUnit = -1;
    // The first unit listed becomes the choice for the new offer; with no units the key stays -1.
    if (ReloadUnitList() && m_gridUnits->GetRowCount() != 0)
        m_nSelectedUnit = m_gridUnits->GetRowKey(1);
}

bool CSelOfferDlg::ReloadUnitList()
{
    if (!m_gridUnits->SetQuery(UnitQuery())) {
        m_frame.CancelStartSheet();
        return false;
    }
    // Noted only once the query has succeeded, so GetSelection does not assign the old rows to the
    // new offer.
    m_nListedUnitsOffer = m_nSelectedOffer;
    LayoutUnitList();
    return true;
}

void CSelOfferDlg::OnLButtonDblClk()
{
    OnOK();
}

void CSelOfferDlg::OnOK()
{
    // The rows and search fields are read again at this moment. Without a sufficient choice
    // nothing happens and the sheet stays open.
    if (GetSelection())
        m_frame.FinishStartSheet();
}

void CSelOfferDlg::OnCopyUnit()
{
    const int row = m_gridUnits->GetSelectedRow();
    // The key passes through the document and is cleared again after the copy, whatever its
    // result, so it does not linger for a later one.
    m_document.m_nCopyUnitKey = row != 0 ? m_gridUnits->GetRowKey(row) : -1;
    if (m_document.m_nCopyUnitKey < 0) {
        platform::showMessage(InterfaceText(908043));
        return;
    }
    // An open offer is a precondition here; the button is hidden without one.
    COffer& offer = *m_document.GetOffer();
    const qint32 copied = m_frame.CopyUnitIntoOffer(m_document.m_nCopyUnitKey);
    m_document.m_nCopyUnitKey = -1;
    // the import has put the copy after the offer's other units
    if (copied == -1 || !offer.LoadUnitList(offer.Header().m_nIdOffer))
        return;
    m_frame.UpdateUnitBar();
    // The copy went into the offer already open, so the sheet ends without opening the offer
    // chosen in the list.
    m_frame.CancelStartSheet();
}

// Finds the row by its key and takes the name from the listed fields. A key that is not in the
// list gives an empty name.
StoredOfferName CSelOfferDlg::ListedOfferName(qint32 idOffer) const
{
    const GridQueryCore& list = m_gridOffers->QueryGrid();
    // Column 0 means the query has no such field; the value is then null, which becomes an empty
    // text, or -1 for the year.
    const auto field = [&](int row, const char* name) {
        const int col = list.GetFieldCol(QString::fromLatin1(name));
        return col != 0 ? list.GetFieldValue(row, col) : QVariant();
    };
    for (int row = 1; row <= m_gridOffers->GetRowCount(); ++row) {
        if (m_gridOffers->GetRowKey(row) != idOffer)
            continue;
        const QVariant year = field(row, "ANNO");
        return {field(row, "PROGRS").toString(), year.isNull() ? -1 : year.toInt(), field(row, "CLIENTE").toString(),
                field(row, "RIFERIMENTO").toString()};
    }
    return {};
}

// Deletes the chosen offer once the user has answered Yes, then reads the list again.
// m_nSelectedOffer still holds the deleted key when OnLButtonUp runs, so whatever row is current
// now counts as a change and its units are loaded.
void CSelOfferDlg::OnDeleteProject()
{
    if (m_nSelectedOffer == -1)
        return;
    if (platform::showMessage(DeleteOfferQuestion(m_bTemplateMode, ListedOfferName(m_nSelectedOffer)), QString(),
                              platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        != platform::MessageAnswer::Yes)
        return;
    const qint32 deleted = m_nSelectedOffer;
    // If the deletion does not succeed, the lists, the keys and the open offer stay as they are.
    if (!DeleteStoredOffer(deleted, m_bTemplateMode))
        return;
    // the open offer starts anew only when it was the offer deleted; any other keeps its key
    const COffer* offer = m_document.GetOffer();
    if (offer && offer->Header().m_nIdOffer == deleted) {
        m_frame.StartNewOffer();
        m_frame.UpdateUnitBar();
    }
    // the units follow the offer that is now current
    if (OpenOfferList())
        OnLButtonUp();
}
