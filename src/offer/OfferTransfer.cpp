#include "offer/OfferTransfer.h"

#include "app/AppDatabases.h"
#include "app/AppGlobals.h"
#include "app/CAccessoriADOAccessor.h"
#include "app/CZEFApp.h"
#include "app/InputField.h"
#include "app/InterfaceText.h"
#include "offer/COffer.h"
#include "offer/StoredOffers.h"
#include "offer/UnitRowInputs.h"
#include "offer/UnitTables.h"
#include "platform/db/CDBCmdBase.h"
#include "platform/db/SchemaDescription.h"
#include "platform/messages/MessageBox.h"
#include "platform/settings/Profile.h"
#include "sections/base/CBaseSect.h"

#include <QDate>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <cmath>

namespace {

const QString kOffersDatabase = QStringLiteral("offerte");
const QString kOfferTable = QStringLiteral("OFFERTE");
const QString kUnitTable = QStringLiteral("OFFERTE_RIGHE");
const QString kSectionTable = QStringLiteral("OFFERTA_SEZIONI");
// the refusal of a file whose unit holds a section of a kind the program does not know
constexpr int kUnknownSectionText = 975107;
// the refusal of a file whose unit holds an accessory choice the program does not know
constexpr int kUnknownAccessoryText = 975108;
const QString kAccessoryTable = QStringLiteral("SEZIONE_ACCESSORI");
// the refusal of a file whose unit holds a number its field does not take
constexpr int kInputOutsideRangeText = 975109;
// the same for a number of the unit's own row
constexpr int kUnitOutsideRangeText = 975787;
// the refusals of a file that holds no number, or a number beyond any figure, in its offer's row
// or in a unit's rows, where no field names it
constexpr int kOfferNoNumberText = 993444;
constexpr int kUnitNoNumberText = 993443;
constexpr int kOfferBeyondAnyFigureText = 993446;
constexpr int kUnitBeyondAnyFigureText = 993445;
// the refusal of a file whose section row holds in one of its marks neither 0 (no) nor 1 (yes)
constexpr int kUnitNeitherYesNorNoText = 994327;
// No figure an offer or a unit stores reaches a thousand million in its unit (flows stay below a
// million m³/h, prices below a thousand million in any currency): a number beyond it in the file is
// refused where no field with a range of its own takes it.
constexpr double kLargestFigure = 1e9;
// the refusal of a file whose two units take one place of the offer
constexpr int kSharedPlaceText = 975642;
const QString kPlaceColumn = QStringLiteral("POSMACCHINA");
// What goes in for a value that is no number (NaN, an infinity): a finite number beyond every
// field's range, which both engines keep as it is, so that the field that takes it refuses it by
// name. The import never commits once it has put one in.
constexpr double kNoNumberStandIn = 1e308;
// The same for a whole number beyond what its column holds (read as a 64-bit number): the lowest
// a 16-bit column holds, which no field of an offer takes.
constexpr int kBeyondColumnStandIn = -32768;

// The values the import put in for those it could not store, and the first of each kind as the
// file held it, which a refusal names.
struct StandIns
{
    double noNumber = kNoNumberStandIn;
    double beyondColumn = kBeyondColumnStandIn;

    // the value a refusal names for what the unit holds
    double Original(double held) const
    {
        return held == kNoNumberStandIn ? noNumber : held == kBeyondColumnStandIn ? beyondColumn : held;
    }
    // the value a row can store in place of `value`
    QVariant Replace(const QVariant& value)
    {
        if (value.typeId() == QMetaType::LongLong) {
            if (beyondColumn == kBeyondColumnStandIn)
                beyondColumn = value.toDouble();
            return kBeyondColumnStandIn;
        }
        if (value.typeId() == QMetaType::Double && !std::isfinite(value.toDouble())) {
            if (noNumber == kNoNumberStandIn)
                noNumber = value.toDouble();
            return kNoNumberStandIn;
        }
        return value;
    }
};

bool Is(const QString& name, const QString& other)
{
    return name.compare(other, Qt::CaseInsensitive) == 0;
}

const ColumnDescription& Column(const TableDescription& table, const QString& name)
{
    return table.columns[table.ordinalOf(name) - 1];
}

// A row's columns and values, to be read and set by column name.
struct RowValues
{
    const TableDescription& table;
    QStringList columns;
    QVariantList values;

    QVariant at(const QString& column) const
    {
        return values.value(columns.indexOf(Column(table, column).name));
    }
    void set(const QString& column, const QVariant& value)
    {
        const QString& name = Column(table, column).name;
        const qsizetype index = columns.indexOf(name);
        if (index >= 0) {
            values[index] = value;
        } else {
            columns.append(name);
            values.append(value);
        }
    }
    // a text cut to the column's width
    void setText(const QString& column, const QString& text)
    {
        const int width = Column(table, column).width();
        set(column, width > 0 ? text.left(width) : text);
    }
};

// The unit's name in a message: its place in the file, and its designation when it has one.
QString UnitName(const TransferUnit& unit, int place)
{
    const TransferTable& block = unit.tables.first();
    const QString designation = RowValues{*block.table, block.columns, block.rows.first().values}
                                    .at(QStringLiteral("sigla")).toString().trimmed();
    return designation.isEmpty() ? QString::number(place) : QStringLiteral("%1 (%2)").arg(QString::number(place), designation);
}

// The first of the unit's sections whose kind the program does not know, which opening the unit
// would leave out: its place among the unit's sections (from 1) and its code.
struct UnknownSection
{
    int place = 0;
    qint32 code = 0;
};

std::optional<UnknownSection> FindUnknownSection(const TransferUnit& unit)
{
    int place = 0;
    for (const TransferTable& block : unit.tables) {
        if (block.table->name != kSectionTable)
            continue;
        for (const TransferTable::Row& source : block.rows) {
            const RowValues row{*block.table, block.columns, source.values};
            // the rows a section owns follow its own row and make no section themselves
            if (row.at(QStringLiteral("Crea")).toInt() != 0)
                continue;
            ++place;
            const qint32 code = row.at(QStringLiteral("IDSezione")).toInt();
            if (!COffer::CanRecreateSection(code))
                return UnknownSection{place, code};
        }
    }
    return std::nullopt;
}

// The accessory choices of the program's catalogue, each a kind and one of its values. Nothing
// while the catalogue is not read (a transfer without the program running): no choice is
// checked then.
using AccessoryChoice = QPair<qint32, qint32>;
std::optional<QSet<AccessoryChoice>> KnownAccessoryChoices()
{
    QList<CAccessoriADOAccessor> rows;
    if (!theApp.m_pRsAccessories.IsOpen() || !theApp.m_pRsAccessories.CopyRows(QString(), rows))
        return std::nullopt;
    QSet<AccessoryChoice> known;
    for (const CAccessoriADOAccessor& row : rows)
        known.insert({row.kind, row.valueId});
    return known;
}

// The first accessory choice of the unit that the catalogue does not have, which opening the unit
// would keep without its price and texts: the place of its section (from 1), its kind and value.
struct UnknownAccessory
{
    int place = 0;
    qint32 kind = 0;
    qint32 value = 0;
};

std::optional<UnknownAccessory> FindUnknownAccessory(const TransferUnit& unit, const QSet<AccessoryChoice>& known)
{
    // the sections' places by their keys in the file; the rows a section owns take its place
    QHash<qint64, int> places;
    int place = 0;
    for (const TransferTable& block : unit.tables) {
        if (block.table->name != kSectionTable)
            continue;
        for (const TransferTable::Row& source : block.rows) {
            if (RowValues{*block.table, block.columns, source.values}.at(QStringLiteral("Crea")).toInt() == 0)
                ++place;
            places.insert(source.id, place);
        }
    }
    for (const TransferTable& block : unit.tables) {
        if (!Is(block.table->name, kAccessoryTable))
            continue;
        for (const TransferTable::Row& source : block.rows) {
            const RowValues row{*block.table, block.columns, source.values};
            const qint32 kind = row.at(QStringLiteral("IDAccessorio")).toInt();
            const qint32 value = row.at(QStringLiteral("IDValAccessorio")).toInt();
            if (!known.contains({kind, value}))
                return UnknownAccessory{places.value(-row.at(QStringLiteral("IDSezOfferta")).toLongLong()), kind, value};
        }
    }
    return std::nullopt;
}

// A number of a section outside the range its form's field takes, which the unit would open,
// calculate and print with: the section's place (from 1), its name and why the field refuses it;
// place 0 for the unit's own row.
struct InputOutsideRange
{
    int place = 0;
    QString section;
    QString refusal;
};

// 0 is what a section holds for a number not given yet (a heater's power before it is typed, a
// voided coil duty, a fan without its flow); where the range leaves 0 out, it stays not given.
bool TakesHeldValue(const HeldInput& input)
{
    return input.field.range.Contains(input.value) || (input.value == 0.0 && !input.field.range.Contains(0.0));
}

// As for a number, 0 is what a row holds for a code not chosen yet (a file that leaves the column
// empty); any other code is one its list offers.
bool TakesHeldChoice(const HeldChoice& choice)
{
    return choice.value == 0 || choice.codes.contains(choice.value);
}

// A value that no figure of an offer can be: a real that is no number or beyond any figure, a
// whole number beyond what its column holds.
bool IsUnfitNumber(const QVariant& value)
{
    return value.typeId() == QMetaType::LongLong
           || (value.typeId() == QMetaType::Double && !(std::abs(value.toDouble()) <= kLargestFigure));
}

// A mark of a section's row that the program writes 0 (no) or 1 (yes) and reads as yes whenever it
// is not 0: a child row, on top, a double unit.
bool IsNeitherYesNorNo(const TransferTable& block, const QString& column, const QVariant& value)
{
    static const QStringList marks{QStringLiteral("Crea"), QStringLiteral("MTOP"), QStringLiteral("DOUBLEUNIT")};
    return block.table->name == kSectionTable && marks.contains(column, Qt::CaseInsensitive) && !value.isNull()
           && value.toLongLong() != 0 && value.toLongLong() != 1;
}

// The first value of a row that no figure can be, and its column.
struct UnfitNumber
{
    QString column;
    double value = 0.0;
    bool yesNo = false;  // a mark that is neither no nor yes

    // the refusal of a file holding it in its offer's row (no unit) or in that unit's rows
    QString Refusal(const QString& unit = {}) const
    {
        if (yesNo)
            return InterfaceText(kUnitNeitherYesNorNoText).arg(unit, RefusedValueText(value), column);
        if (std::isnan(value))
            return unit.isNull() ? InterfaceText(kOfferNoNumberText).arg(column)
                                 : InterfaceText(kUnitNoNumberText).arg(unit, column);
        return unit.isNull() ? InterfaceText(kOfferBeyondAnyFigureText).arg(RefusedValueText(value), column)
                             : InterfaceText(kUnitBeyondAnyFigureText).arg(unit, RefusedValueText(value), column);
    }
};

std::optional<UnfitNumber> FindUnfitNumber(const TransferTable& block, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        const QString name = block.columns.value(i);
        const QString column = QStringLiteral("%1.%2").arg(block.table->name, name);
        if (IsUnfitNumber(value))
            return UnfitNumber{column, value.toDouble()};
        if (IsNeitherYesNorNo(block, name, value))
            return UnfitNumber{column, value.toDouble(), true};
    }
    return std::nullopt;
}

// Two units of the file that take one place of the offer: their places in the file (from 1) and
// the place they share.
struct SharedPlace
{
    int first = 0;
    int second = 0;
    qint32 place = 0;
};

std::optional<SharedPlace> FindSharedPlace(const QList<TransferUnit>& units)
{
    QHash<qint32, int> taken;
    for (int u = 0; u < units.size(); ++u) {
        const TransferTable& block = units[u].tables.first();
        const QVariant place = RowValues{*block.table, block.columns, block.rows.first().values}.at(kPlaceColumn);
        if (place.isNull())
            continue;
        if (taken.contains(place.toInt()))
            return SharedPlace{taken.value(place.toInt()) + 1, u + 1, place.toInt()};
        taken.insert(place.toInt(), u);
    }
    return std::nullopt;
}

// The unit as it opens from the rows just written (in the transaction that wrote them): its own
// row's exchange rate, or its first section, or a part the section owns, that holds a number
// outside its field's range or a figure outside what its calculation gives, into `outside`, which
// stays empty when every number is taken. A stand-in for a value that is no number is named as that value. False when the unit
// cannot be read (the failure has been shown).
bool FindInputOutsideRange(CDBCmdBase& session, qint32 offerId, qint32 unitKey, const StandIns& standIns,
                           std::optional<InputOutsideRange>& outside)
{
    COffer stored;
    stored.EditSession().m_bTemplateMode = &session == &appSessions().m_dbTemplate;
    if (!stored.LoadStoredSections(offerId, unitKey))
        return false;
    const auto refusal = [&standIns](const HeldInput& input) {
        return InputRefusalText(input.field, standIns.Original(input.value));
    };
    for (const HeldInput& term : UnitRowInputs(stored)) {
        if (!TakesHeldValue(term)) {
            outside = InputOutsideRange{0, {}, refusal(term)};
            return true;
        }
    }
    for (const HeldChoice& choice : UnitRowChoices(stored)) {
        if (!TakesHeldChoice(choice)) {
            outside = InputOutsideRange{0, {}, ChoiceRefusalText(choice, standIns.Original(choice.value))};
            return true;
        }
    }
    for (int i = 0; i < stored.GetSectionCount() && !outside; ++i) {
        CBaseSect& section = *stored.GetSection(i);
        QList<CBaseSect*> parts = section.GetDamperParts();
        parts.prepend(&section);
        for (const CBaseSect* part : parts) {
            for (const HeldInput& input : part->HeldInputs() + part->HeldResults()) {
                if (!outside && !TakesHeldValue(input))
                    outside = InputOutsideRange{i + 1, section.m_strName, refusal(input)};
            }
            for (const HeldChoice& choice : part->HeldChoices()) {
                if (!outside && !TakesHeldChoice(choice))
                    outside = InputOutsideRange{i + 1, section.m_strName,
                                                ChoiceRefusalText(choice, standIns.Original(choice.value))};
            }
        }
    }
    return true;
}

} // namespace

bool OfferTransfer::Report(const TransferProgress& progress)
{
    m_cancelled = m_progress && !m_progress(progress);
    return !m_cancelled;
}

qint32 OfferTransfer::Fail(const QString& error)
{
    m_error = error;
    return -1;
}

bool OfferTransfer::ReadTable(const TableDescription& table, const QString& column, qint32 key, TransferTable& into)
{
    QStringList names;
    for (const ColumnDescription& c : table.columns)
        names.append(c.sqlName());
    // rows in key order; a table without a key in the order of all its values
    const QString keyColumn = into.keyColumn();
    const QString order = keyColumn.isEmpty() ? names.join(QLatin1String(", ")) : Column(table, keyColumn).sqlName();
    CRowset rows;
    if (!m_session.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                             .arg(names.join(QLatin1String(", ")), table.sqlName(), column, order),
                         {key}, rows))
        return false;
    for (rows.moveFirst(); rows.hasRow(); rows.moveNext())
        into.rows.append(into.rowFrom(rows));
    return true;
}

std::optional<TransferFile> OfferTransfer::Export(qint32 offerId, qint32 unitKey)
{
    m_cancelled = false;
    m_error.clear();
    const SchemaDescription& schema = SchemaDescription::program();
    TransferFile file;
    file.senderId = COffer::GetSenderId();
    file.version = platform::profile().readText(QStringLiteral("OPTIONS"), QStringLiteral("RELEASE"), QStringLiteral("N.A."));
    file.user = g_UserName;
    const TableDescription& offers = *schema.table(kOffersDatabase, kOfferTable);
    file.offer = TransferTable::of(offers);
    if (!ReadTable(offers, QStringLiteral("IDOFFER"), offerId, file.offer))
        return std::nullopt;
    if (file.offer.rows.size() != 1) {
        Fail(QStringLiteral("The offer %1 is not stored").arg(offerId));
        return std::nullopt;
    }

    QList<qint32> units{unitKey};
    if (unitKey == -1) {
        CRowset rows;
        if (!m_session.query(QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE IDOffer = ? ORDER BY IDOFFERRIGHE"),
                             {offerId}, rows))
            return std::nullopt;
        units.clear();
        for (rows.moveFirst(); rows.hasRow(); rows.moveNext())
            units.append(rows.toLong(1));
    }
    const QList<UnitTable>& tables = UnitTables();
    for (int u = 0; u < units.size(); ++u) {
        TransferUnit unit{units[u], {}};
        for (int t = 0; t < tables.size(); ++t) {
            if (!Report({u + 1, int(units.size()), tables[t].name, t + 1, int(tables.size())}))
                return std::nullopt;
            // a table that this database does not have yet holds no rows
            const TableDescription* table = schema.table(kOffersDatabase, tables[t].name);
            if (!table)
                continue;
            TransferTable block = TransferTable::of(*table);
            if (!ReadTable(*table, tables[t].unitColumn, unit.id, block))
                return std::nullopt;
            if (!block.rows.isEmpty())
                unit.tables.append(block);
        }
        if (unit.tables.isEmpty() || unit.tables.first().table->name != kUnitTable) {
            Fail(QStringLiteral("The unit %1 is not stored").arg(unit.id));
            return std::nullopt;
        }
        file.units.append(unit);
    }
    return file;
}

bool OfferTransfer::ExportToFile(qint32 offerId, qint32 unitKey, const QString& path)
{
    const std::optional<TransferFile> file = Export(offerId, unitKey);
    if (!file)
        return false;
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(file->write()) >= 0 && out.commit())
        return true;
    // the caller names the file
    Fail(QStringLiteral("The file cannot be written: %1").arg(out.errorString()));
    return false;
}

qint32 OfferTransfer::ImportOffer(const TransferFile& file, const OfferImportNumbering& numbering)
{
    return Import(file, &numbering, -1);
}

qint32 OfferTransfer::ImportUnits(const TransferFile& file, qint32 offerId)
{
    return Import(file, nullptr, offerId);
}

qint32 OfferTransfer::Import(const TransferFile& file, const OfferImportNumbering* numbering, qint32 offerId)
{
    m_cancelled = false;
    m_error.clear();
    m_offerNumber.clear();
    m_wantedNumber.clear();
    // every unit begins with its one unit row, which gives the new key its other rows link to
    QSet<qint32> fileUnits;
    const std::optional<QSet<AccessoryChoice>> knownAccessories = KnownAccessoryChoices();
    for (const TransferUnit& unit : file.units) {
        int unitRows = 0;
        for (const TransferTable& block : unit.tables)
            unitRows += block.table->name == kUnitTable ? int(block.rows.size()) : 0;
        if (unit.tables.isEmpty() || unit.tables.first().table->name != kUnitTable || unitRows != 1)
            return Fail(QStringLiteral("The unit %1 of the file does not begin with its one unit row").arg(unit.id));
        if (fileUnits.contains(unit.id))
            return Fail(QStringLiteral("The unit %1 is in the file twice").arg(unit.id));
        fileUnits.insert(unit.id);
        // a unit that would open without one of its sections is no copy of the offer sent
        if (const std::optional<UnknownSection> unknown = FindUnknownSection(unit))
            return Fail(InterfaceText(kUnknownSectionText)
                            .arg(UnitName(unit, int(fileUnits.size())), QString::number(unknown->place),
                                 QString::number(unknown->code)));
        // nor one that would open with an accessory choice it could neither price nor describe
        if (const std::optional<UnknownAccessory> unknown =
                knownAccessories ? FindUnknownAccessory(unit, *knownAccessories) : std::nullopt)
            return Fail(InterfaceText(kUnknownAccessoryText)
                            .arg(UnitName(unit, int(fileUnits.size())), QString::number(unknown->place),
                                 QString::number(unknown->kind), QString::number(unknown->value)));
    }
    if (!numbering && file.units.isEmpty())
        return Fail(QStringLiteral("The file holds no unit"));
    if (numbering) {
        // a new offer takes its units at the places the file gives them
        if (const std::optional<SharedPlace> shared = FindSharedPlace(file.units))
            return Fail(InterfaceText(kSharedPlaceText)
                            .arg(UnitName(file.units[shared->first - 1], shared->first),
                                 UnitName(file.units[shared->second - 1], shared->second), QString::number(shared->place)));
        if (const std::optional<UnfitNumber> unfit = FindUnfitNumber(file.offer, file.offer.rows.first().values))
            return Fail(unfit->Refusal());
    }

    CLocalTransaction transaction(m_session);
    if (!transaction.started())
        return -1;
    const auto insert = [this](const TableDescription& table, const QStringList& columns, const QVariantList& values) {
        QStringList names;
        for (const QString& column : columns)
            names.append(Column(table, column).sqlName());
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table.sqlName(), names.join(QLatin1String(", ")),
                                     QStringList(columns.size(), QStringLiteral("?")).join(QLatin1String(", ")));
        const QString key = TransferTable::of(table).keyColumn();
        if (key.isEmpty())
            return m_session.ExecuteSQL(sql, values) ? 0 : -1;
        return m_session.InsertAndGetNewId(sql, table.sqlName(), Column(table, key).sqlName(), values);
    };

    QHash<qint64, qint32> units;
    QHash<qint64, qint32> sections;
    int nextPlace = 0;
    if (numbering) {
        // the offer keeps where it came from: the sender, its year and number there, the file
        const TableDescription& table = *file.offer.table;
        RowValues row{table, file.offer.columns, file.offer.rows.first().values};
        const QString sender = file.user + u'-'
            + platform::profile().readText(QStringLiteral("SETTINGS"), QStringLiteral("VersionPrice"));
        row.setText(QStringLiteral("CODICEIMPORT"), sender);
        row.set(QStringLiteral("ANNOIMPORT"), row.at(QStringLiteral("ANNO")));
        row.set(QStringLiteral("PROGRIMPORT"), row.at(QStringLiteral("PROGR")));
        row.setText(QStringLiteral("FILEIMPORT"), numbering->sourcePath);
        offerId = insert(table, row.columns, row.values);
        if (offerId == -1)
            return -1;
    } else {
        // locks the offer's row until the commit, as a save does: the places below are taken
        // while no other save or import of this offer can take them
        CRowset rows;
        if (!m_session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET IDOFFER = IDOFFER WHERE IDOFFER = ?"), {offerId})
            || !m_session.query(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = ?"), {offerId}, rows))
            return -1;
        if (rows.toLong(1) == 0)
            return Fail(QStringLiteral("The offer %1 is not stored").arg(offerId));
        if (!m_session.query(QStringLiteral("SELECT MAX(POSMACCHINA) FROM OFFERTE_RIGHE WHERE IDOffer = ?"), {offerId}, rows))
            return -1;
        nextPlace = rows.toLong(1) + 1;
    }

    qint32 firstUnit = -1;
    // the first value of the units that no figure can be, in which unit, and what went in for those
    // no row can store
    std::optional<UnfitNumber> unfit;
    int unfitUnit = 0;
    StandIns standIns;
    for (int u = 0; u < file.units.size(); ++u) {
        const TransferUnit& unit = file.units[u];
        // a row may name only the sections of its own unit
        sections.clear();
        for (int t = 0; t < unit.tables.size(); ++t) {
            const TransferTable& block = unit.tables[t];
            const TableDescription& table = *block.table;
            if (!Report({u + 1, int(file.units.size()), table.name, t + 1, int(unit.tables.size())}))
                return -1;
            QString unitColumn;
            for (const UnitTable& listed : UnitTables()) {
                if (Is(listed.name, table.name))
                    unitColumn = listed.unitColumn;
            }
            const bool unitRow = table.name == kUnitTable;
            // every other row of a unit block links to that unit
            const qsizetype unitLink = unitRow ? -1 : block.columns.indexOf(Column(table, unitColumn).name);
            if (!unitRow && unitLink < 0)
                return Fail(QStringLiteral("The rows of %1 do not name their unit").arg(table.name));
            for (const TransferTable::Row& source : block.rows) {
                if (!unitRow && (source.values[unitLink].isNull() || source.values[unitLink].toInt() != -unit.id))
                    return Fail(QStringLiteral("A row of %1 does not belong to the unit %2 it arrives with")
                                    .arg(table.name).arg(unit.id));
                RowValues row{table, block.columns, source.values};
                // every unit of the file belongs to the offer it arrives in
                if (unitRow) {
                    row.set(QStringLiteral("IDOffer"), offerId);
                    // the mark of the save that wrote the row where it came from
                    row.set(QStringLiteral("IDSALVATAGGIO"), QVariant(QMetaType::fromType<QString>()));
                }
                if (unitRow && !numbering)
                    row.set(QStringLiteral("POSMACCHINA"), nextPlace++);
                for (int i = 0; i < block.columns.size(); ++i) {
                    const qint32 link = row.values[i].toInt();
                    const QString& column = row.columns[i];
                    if (!block.isLink(i) || link == 0 || (unitRow && Is(column, QStringLiteral("IDOffer"))))
                        continue;
                    const QHash<qint64, qint32>* keys = Is(column, unitColumn)                     ? &units
                                                        : Is(column, QStringLiteral("IDSezOfferta")) ? &sections
                                                                                                    : nullptr;
                    if (link > 0 || !keys || !keys->contains(-qint64(link)))
                        return Fail(QStringLiteral("%1 of a row of %2 links to a row that is not in the file")
                                        .arg(column, table.name));
                    row.values[i] = keys->value(-qint64(link));
                }
                if (const std::optional<UnfitNumber> found = FindUnfitNumber(block, row.values)) {
                    if (!unfit) {
                        unfit = found;
                        unfitUnit = u;
                    }
                    for (QVariant& value : row.values)
                        value = standIns.Replace(value);
                }
                for (const auto& memo : source.memos) {
                    row.columns.append(memo.first);
                    row.values.append(memo.second);
                }
                const qint32 key = insert(table, row.columns, row.values);
                if (key == -1)
                    return -1;
                if (unitRow) {
                    units.insert(unit.id, key);
                    if (firstUnit == -1)
                        firstUnit = key;
                } else if (table.name == kSectionTable) {
                    if (sections.contains(source.id))
                        return Fail(QStringLiteral("The section %1 is in the file twice").arg(source.id));
                    sections.insert(source.id, key);
                }
            }
        }
    }

    // every number of the units as they open, against the ranges of their forms' fields; the
    // sections are read through the offers session of the program, so only while it is the one
    // written to and the catalogue is read
    const bool programSession = &m_session == &appSessions().m_dbOfferte || &m_session == &appSessions().m_dbTemplate;
    for (int u = 0; knownAccessories && programSession && u < file.units.size(); ++u) {
        std::optional<InputOutsideRange> outside;
        if (!FindInputOutsideRange(m_session, offerId, units.value(file.units[u].id), standIns, outside))
            return -1;
        if (outside && outside->place == 0)
            return Fail(InterfaceText(kUnitOutsideRangeText).arg(UnitName(file.units[u], u + 1), outside->refusal));
        if (outside)
            return Fail(InterfaceText(kInputOutsideRangeText)
                            .arg(UnitName(file.units[u], u + 1), QString::number(outside->place), outside->section,
                                 outside->refusal));
    }
    // a value that no figure can be, which no field refused
    if (unfit)
        return Fail(unfit->Refusal(UnitName(file.units[unfitUnit], unfitUnit + 1)));

    QString offerNumber;
    QString wantedNumber;
    if (numbering) {
        // the offer's number and owner here; the number is taken last, so that the year's lock is
        // held only for the rest of the transaction
        const std::optional<int> progr = TakeNextOfferNumber(m_session, QDate::currentDate().year());
        if (!progr)
            return -1;
        // one offer to a number of a year: the number typed, else the sending offer's, when no
        // offer of the year has it, else the next free one
        const RowValues sent{*file.offer.table, file.offer.columns, file.offer.rows.first().values};
        const QVariant sentYear = sent.at(QStringLiteral("ANNO"));
        const int year = sentYear.isNull() ? QDate::currentDate().year() : sentYear.toInt();
        const QString wanted =
            numbering->offerNumber.trimmed().isEmpty() ? sent.at(QStringLiteral("ProgrS")).toString() : numbering->offerNumber;
        const std::optional<QString> number = m_session.lockUntilTransactionEnds(QStringLiteral("offer numbers"), year)
                                                  ? FreeOfferNumber(m_session, offerId, year, wanted, *progr)
                                                  : std::nullopt;
        if (!number)
            return -1;
        RowValues row{*file.offer.table, {}, {}};
        offerNumber = QStringLiteral("%1-%2").arg(year).arg(*number);
        wantedNumber = QStringLiteral("%1-%2").arg(year).arg(wanted.trimmed());
        row.set(QStringLiteral("ANNO"), year);
        row.set(QStringLiteral("PROGR"), *progr);
        row.set(QStringLiteral("IDAGENZIA"), numbering->agency);
        row.setText(QStringLiteral("OPER"), g_UserName);
        row.setText(QStringLiteral("SERIEAG"), numbering->series);
        row.setText(QStringLiteral("ProgrS"), *number);
        row.values.append(offerId);
        if (!m_session.ExecuteSQL(QStringLiteral("UPDATE OFFERTE SET %1 = ? WHERE IDOFFER = ?")
                                      .arg(row.columns.join(QLatin1String(" = ?, "))),
                                  row.values))
            return Fail(QStringLiteral("Operazione non riuscita. Errore N°%1").arg(0));
    }
    if (!transaction.commit())
        return -1;
    m_offerNumber = offerNumber;
    m_wantedNumber = wantedNumber;
    return numbering ? offerId : firstUnit;
}

qint32 OfferTransfer::CopyUnitIntoOffer(CDBCmdBase& offers, qint32 unitKey, qint32 offerId)
{
    OfferTransfer transfer(offers);
    const std::optional<TransferFile> exported = transfer.Export(offerId, unitKey);
    if (!exported) {
        if (!transfer.error().isEmpty())
            platform::showMessage(transfer.error());
        return -1;
    }
    // through the file's own form, as the copy of a unit always went
    QString problem;
    const std::optional<TransferFile> file = TransferFile::read(exported->write(), nullptr, &problem);
    const qint32 key = file ? transfer.ImportUnits(*file, offerId) : -1;
    if (!file)
        platform::showMessage(problem);
    else if (key == -1 && !transfer.error().isEmpty())
        platform::showMessage(transfer.error());
    return key;
}
