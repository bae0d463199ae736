// Word specification of the unit: the paragraph documents and their placeholders.
#include "offer/COffer.h"

#include "app/CLanguage.h"
#include "app/CZEFApp.h"
#include "app/InterfaceText.h"
#include "app/PrintedNumbers.h"
#include "offer/UnitLetters.h"
#include "platform/messages/WaitIndicator.h"
#include "platform/messages/MessageBox.h"
#include "platform/messages/UiTexts.h"
#include "platform/print/OutputFiles.h"
#include "platform/settings/Profile.h"
#include "platform/values/FileNames.h"
#include "platform/values/LocaleNumbers.h"
#include "platform/word/WordDocument.h"
#include "sections/base/CBaseSect.h"

#include <QDir>
#include <initializer_list>
#include <stdexcept>
#include <utility>

using platform::word::WordDocument;

namespace {

constexpr int kTextWordDocumentKept = 993326;

// The print-language text that a table gives a value; empty for a value it does not list.
QString PrintTextOf(int value, std::initializer_list<std::pair<int, int>> textsByValue)
{
    // The first listed pair that matches wins. A value that no pair names falls through to the
    // empty string, which makes the caller's placeholder vanish from the text instead of staying
    // visible.
    for (const auto& [listed, textNumber] : textsByValue) {
        if (listed == value)
            return PrintText(textNumber);
    }
    return QString();
}

// Path\WORDDOC, by default the folder "WordDoc" of the program folder.
QString WordDocFolder()
{
    platform::Profile& profile = platform::profile();
    const QString path = QStringLiteral("Path");
    const QString folder = profile.readText(path, QStringLiteral("WORDDOC"));
    if (!folder.isEmpty())
        return folder;
    return QDir(profile.readText(path, QStringLiteral("Installation"))).filePath(QStringLiteral("WordDoc"));
}

void ShowError(const QString& text)
{
    platform::showMessage(text, QString(), platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

} // namespace

// Mode 0 names the document after one unit, with its letters and reference; any other mode uses
// the offer number alone. False means that the user kept the existing file or that the save
// failed. Either way m_pWordDocument stays null, and ExportWordSpecification and SaveWordDocument
// then do nothing.
bool COffer::CreateWordDocument(int mode, bool reportFollows)
{
    m_pWordDocument.reset();
    m_pWordClipboard.reset();

    // a unit's document has its letters after the offer number, as the unit's report files have
    // them, so that units of one reference, or of none, keep their own documents
    const QString letters = mode == 0 ? UnitLetters(m_unit.m_nUnitPos) : QString();
    // With offer number "15", letters "A" and reference "Hall 2" the parts join to "15A Hall 2".
    // The unit code is added only when the offer number is empty and, in mode 0, the reference is
    // too.
    QStringList parts{m_header.m_strOfferNumber + letters};
    if (mode == 0)
        parts.append(m_unit.m_strReference);
    if (m_header.m_strOfferNumber.isEmpty() && (mode != 0 || m_unit.m_strReference.isEmpty()))
        parts.append(BuildUnitCode(99));
    // Empty parts go before the join, or they would leave stray spaces in the file name.
    parts.removeAll(QString());
    QString name = parts.join(QStringLiteral(" "));
    MakeValidFileName(name);
    name = platform::FitFileName(name, QStringLiteral(".docx"));

    const QDir folder(WordDocFolder());
    const QString path = folder.filePath(name);
    const bool replace =
        reportFollows
            ? platform::print::askReplaceFile(
                  path, platform::uiText(kTextWordDocumentKept,
                                         QStringLiteral("The Word document %1 is kept as it was; the rest of the print goes on."))
                        .arg(QDir::toNativeSeparators(path)))
            : platform::print::askReplaceFile(path);
    // Nothing has been written up to here, so a refusal leaves the file on disk as it was.
    if (!replace)
        return false;
    auto document = std::make_unique<WordDocument>(WordDocument::createBlank());
    // The preset text is the reason shown when mkpath fails, because save is then not called. A
    // failing save gets the same string to put its own reason in.
    QString error = QStringLiteral("the folder cannot be made");
    if (!folder.mkpath(QStringLiteral(".")) || !document->save(path, &error)) {
        ShowError(QStringLiteral("The Word document %1 cannot be saved: %2").arg(path, error));
        return false;
    }
    // Folder and name are kept only after the blank document was saved. ExportWordSpecification
    // builds its path from them again, and SaveWordDocument shows them.
    m_documents.m_strWordFolder = folder.absolutePath();
    m_documents.m_strWordFileName = name;
    m_pWordDocument = std::move(document);
    return true;
}

// Needs the document that CreateWordDocument left. The paragraphs of key 0 come first, then those
// of the sections in unit order, then those of key 1000. Each one travels through
// m_pWordClipboard: building it fills the clipboard, and PasteAtDocumentEnd empties it into the
// document.
bool COffer::ExportWordSpecification()
{
    if (!m_pWordDocument)
        return false;
    WordDocument& document = *m_pWordDocument;
    // Dropping the document as well as the clipboard keeps a later SaveWordDocument from
    // announcing a file after a failed export.
    const auto fail = [this](const QString& text) {
        ShowError(text);
        m_pWordDocument.reset();
        m_pWordClipboard.reset();
        return false;
    };

    const std::unique_ptr<WaitIndicator> wait = WaitIndicator::Show(InterfaceText(104000));
    // the paragraphs' figures in the marks of the language they are written in
    const PrintLocaleScope printLocale(g_PrintLanguage.Name());
    // OpenSectionWordDocument and PasteAtDocumentEnd report their failures by throwing, so one
    // handler ends the export from any depth. The message makes the trip through std::string as
    // UTF-8 in both directions.
    try {
        BuildWordSpecification(nullptr, 0);
        PasteAtDocumentEnd(document);
        const int count = GetSectionCount();
        for (int i = 0; i < count; ++i) {
            // OpenSectionWordDocument clears m_bParagraphOpened when a key has no specification
            // rows, so such a section adds nothing.
            if (At(i)->AddWordSpecification(nullptr) && m_documents.m_bParagraphOpened)
                PasteAtDocumentEnd(document);
            if (wait) {
                // With four sections the first one done shows 25 and the last 100. When Continue
                // returns false only the loop ends: the closing paragraph is still added, and the
                // document is saved with the sections reached so far.
                wait->SetProgress(100 * (i + 1) / count);
                if (!wait->Continue())
                    break;
            }
        }
        BuildWordSpecification(nullptr, 1000);
        PasteAtDocumentEnd(document);
    } catch (const std::runtime_error& failure) {
        return fail(QString::fromStdString(failure.what()));
    }
    // Replaced once in the assembled document, after the last paste, so that the mark is found in
    // whichever paragraph holds it.
    ReplaceWordPlaceholder(document, 999, m_header.m_strCustomerRef);

    const QString path = QDir(m_documents.m_strWordFolder).filePath(m_documents.m_strWordFileName);
    QString error;
    if (!document.save(path, &error))
        return fail(QStringLiteral("The Word document %1 cannot be saved: %2").arg(path, error));
    return true;
}

// Writes no file, since ExportWordSpecification has already saved it. This lets go of the document
// and the clipboard and tells the user where the file is.
void COffer::SaveWordDocument()
{
    if (!m_pWordDocument)
        return;
    m_pWordDocument.reset();
    m_pWordClipboard.reset();
    platform::showMessage(QStringLiteral("File '%1' %2 '%3'").arg(m_documents.m_strWordFileName, InterfaceText(104030), m_documents.m_strWordFolder),
                          QString(), platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

// The recordset is shared through theApp and stays filtered on return. OpenSectionWordDocument
// reads the document name from its current row, and FillWordSpecificationMarks walks on from
// there, so the filter must not change between them.
bool COffer::FilterWordSpecificationRows(int key)
{
    CCachedRecordset& rows = theApp.m_pRsSpecification;
    rows.SetFilter(QString());
    rows.SetFilter(QStringLiteral("IDSEZIONE = %1").arg(key));
    return !rows.IsEOF();
}

// Null means that the key has no rows, which is a normal case and leaves m_bParagraphOpened false.
// A document that is listed but cannot be opened throws instead, which ends the whole export.
std::unique_ptr<WordDocument> COffer::OpenSectionWordDocument(int key)
{
    m_documents.m_bParagraphOpened = true;
    if (!FilterWordSpecificationRows(key)) {
        m_documents.m_bParagraphOpened = false;
        return nullptr;
    }
    // the print language's folder holds the paragraphs written in it
    QDir folder(WordDocFolder());
    if (!g_PrintLanguage.Name().isEmpty())
        folder.setPath(folder.filePath(g_PrintLanguage.Name()));
    const QString path = folder.filePath(theApp.m_accSpecification.DOCUMENTO);
    QString error;
    std::optional<WordDocument> paragraph = WordDocument::open(path, &error);
    if (!paragraph)
        throw std::runtime_error(
            QStringLiteral("The paragraph document %1 cannot be opened: %2").arg(path, error).toStdString());
    return std::make_unique<WordDocument>(std::move(*paragraph));
}

// Walks the filtered rows from the current one. A row with REGOLA 0 ends the walk successfully,
// and the rows after it are not read. The result is false only when a row needs a section and none
// was given.
bool COffer::FillWordSpecificationMarks(WordDocument& document, const CBaseSect* section)
{
    CCachedRecordset& rows = theApp.m_pRsSpecification;
    const CWordCapitolatoAccessor& row = theApp.m_accSpecification;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (row.REGOLA == 0)
            return true;
        // 1: the accessory's text unless the section chose the "none" value; 2: its text
        if (row.REGOLA != 1 && row.REGOLA != 2)
            continue;
        if (!section)
            return false;
        const int value = section->GetAccessoryValue(row.IDACCESSORIO);
        QString text;
        // With VALORENESSUNO 3, a section value of 3 leaves the text empty under rule 1 but is
        // still looked up under rule 2. A value without an entry in the section's texts gives
        // empty text as well, and the mark is then removed.
        if (row.REGOLA == 2 || value != row.VALORENESSUNO) {
            const auto textNumber = section->m_accessories.texts.constFind(value);
            QString secondText;
            if (textNumber != section->m_accessories.texts.constEnd())
                text = g_PrintLanguage.GetSecondText(*textNumber, secondText);
        }
        ReplaceWordPlaceholder(document, row.SEGNAPOSTO, text);
    }
    return true;
}

// The closing bracket is part of the mark, so replacing [1] does not touch [10] or [15]. The
// result is true even when the document has no such mark.
bool COffer::ReplaceWordPlaceholder(WordDocument& document, int n, const QString& text)
{
    document.replaceAll(QStringLiteral("[%1]").arg(n), text);
    return true;
}

bool COffer::ReplaceWordPlaceholder(WordDocument& document, int n, double value, int decimals)
{
    return ReplaceWordPlaceholder(document, n, ShownNumberText(value, decimals));
}

// Without a document the key's paragraph is opened here; with one, that document is filled in
// place and the key is not used. A key without rows returns before the clipboard is touched, so a
// following paste adds nothing if the clipboard was empty.
void COffer::BuildWordSpecification(WordDocument* document, int key)
{
    std::unique_ptr<WordDocument> opened;
    if (!document) {
        opened = OpenSectionWordDocument(key);
        if (!opened)
            return;
        document = opened.get();
    }
    const auto replace = [this, document](int n, const QString& text) {
        ReplaceWordPlaceholder(*document, n, text);
    };
    replace(1, m_unit.m_strReference);
    // Construction 0 has its own text and all other values share one. The table for the next mark
    // does not list 0, so a unit of construction 0 gets that mark emptied.
    replace(2, PrintText(m_unit.m_nConstruction == 0 ? 103000 : 103010));
    replace(3, PrintTextOf(m_unit.m_nConstruction, {{1, 103040}, {2, 103030}, {3, 103020}, {6, 103050}}));
    const QString compartment = PrintTextOf(m_unit.m_nTechCompartment, {{1, 103060}, {2, 103070}, {3, 103080}});
    replace(4, compartment);
    replace(5, compartment);
    const QString series = PrintTextOf(m_unit.m_nProfileSeries, {{1, 103100}, {2, 103110}});
    for (int n : {6, 7, 8})
        replace(n, series);
    replace(9, PrintTextOf(m_unit.m_nInnerMaterial,
                           {{1, 103140}, {2, 103150}, {3, 103160}, {4, 103170}, {5, 103180}, {7, 103162}}));
    replace(10, PrintTextOf(m_unit.m_nOuterMaterial,
                            {{1, 103190}, {2, 103200}, {3, 103210}, {4, 103220}, {5, 103230}, {7, 103162}}));
    replace(11, PrintTextOf(m_unit.m_nPanelThicknessCode, {{1, 103240}, {2, 103250}}));
    replace(12, PrintTextOf(m_unit.m_nInsulation, {{1, 103280}, {2, 103290}}));
    // Reads the same code as mark 11, but only code 2 gives a text here; code 1 empties the mark.
    replace(13, PrintTextOf(m_unit.m_nPanelThicknessCode, {{2, 103300}}));
    replace(14, PrintTextOf(m_unit.m_nScrews, {{1, 103310}, {2, 103320}, {3, 103330}}));
    // The drain pan material is printed only for executions 1 and 2. For the others the mark is
    // emptied even if the unit has a material set.
    const bool drainPans = m_unit.m_nExecution == 1 || m_unit.m_nExecution == 2;
    replace(15, drainPans ? PrintTextOf(m_unit.m_nDrainPanMaterial, {{1, 103360}, {2, 103340}, {3, 103350}}) : QString());
    replace(500, BuildUnitCode(99));
    CopyWordParagraph(*document);
}

// Takes a copy, because the paragraph opened by BuildWordSpecification is destroyed when that
// method returns. An earlier paragraph that was not pasted yet is replaced.
void COffer::CopyWordParagraph(const WordDocument& paragraph)
{
    m_pWordClipboard = std::make_unique<WordDocument>(paragraph);
}

void COffer::PasteAtDocumentEnd(WordDocument& target)
{
    if (!m_pWordClipboard)
        return;
    // Moving the paragraph out empties the clipboard before the append, so it is pasted once at
    // most and does not linger when the append throws.
    const std::unique_ptr<WordDocument> paragraph = std::move(m_pWordClipboard);
    QString missing;
    if (!target.append(*paragraph, &missing))
        throw std::runtime_error(
            InterfaceText(909000).arg(QDir::toNativeSeparators(paragraph->path()), missing).toStdString());
}
