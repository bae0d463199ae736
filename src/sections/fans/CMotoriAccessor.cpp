/*
 * Reads motors from the machine database and turns rows into records by column position, not by
 * name. The table description supplies the number of columns and the names put into the SQL, so
 * the positions hold only while it matches the real table. A maker's full list is cached in the
 * object; the two static lookups query the database on each call. A failed read raises no error
 * here but gives an empty list, default values or true.
 */
#include "sections/fans/CMotoriAccessor.h"

#include "app/AppDatabases.h"
#include "platform/db/CRowset.h"
#include "platform/db/SchemaDescription.h"
#include "platform/values/NumberHelpers.h"

namespace {

const TableDescription* MotorTable()
{
    return SchemaDescription::program().table(QStringLiteral("macchine"), QStringLiteral("MOTORI"));
}

// Positions of the motor row: MOTORI's columns in table order, then the slide rail's four.
enum MotorColumn : int {
    // Positions count from 1, as CRowset does, while the table description's column list counts
    // from 0; hence Designation - 1 in Lists.
    Key = 1,
    Designation = 2,
    Power = 3,
    Poles = 4,
    SecondPower = 5,
    RatedSpeed = 6,
    Preset = 7,
    PriceCode = 9,
    PoleType = 10,
    Weight = 11,
    Column12 = 12,
    Current = 13,
    Column14 = 14,
    Column15 = 15,
    Column16 = 16,
    Column17 = 17,
    Column18 = 18,
    ShortValue = 19,
    Column20 = 20,
    InverterPriceCode = 21,
    Column22 = 22,
    Efficiency = 23,
    SecondFactor = 24,
};
constexpr int kRailColumns = 4; // SLITTE.BASE, ALTEZZA, CODICEPREZZO, PESO

infoMotore MotorOfRow(const CRowset& row, int maker, int railBase)
{
    infoMotore motor;
    motor.rowNumber = row.toLong(Key);
    motor.designation = row.text(Designation);
    motor.ratedPowerKw = row.toDouble(Power);
    motor.polesText = row.text(Poles);
    motor.secondPowerKw = row.toDouble(SecondPower);
    motor.ratedSpeedRpm = row.toLong(RatedSpeed);
    motor.presetValue = row.toLong(Preset);
    // Not read from the row: the maker asked for is written in.
    motor.discountColumn = maker;
    motor.priceCode = row.text(PriceCode);
    motor.poleType = row.toLong(PoleType);
    motor.weightKg = row.toDouble(Weight);
    motor.column12 = row.toLong(Column12);
    motor.currentA = row.toDouble(Current);
    motor.column14 = row.toDouble(Column14);
    motor.column15 = row.text(Column15);
    motor.column16 = row.toLong(Column16);
    motor.column17 = row.toDouble(Column17);
    motor.column18 = row.toDouble(Column18);
    // The fraction is dropped before the value is narrowed to 16 bits: 12.9 gives 12.
    motor.shortValue = qint16(TruncateToInt32(row.toDouble(ShortValue)));
    motor.column20 = row.text(Column20);
    motor.inverterPriceCode = row.text(InverterPriceCode);
    motor.column22 = row.text(Column22);
    motor.efficiencyPercent = row.toDouble(Efficiency);
    motor.secondFactorPercent = row.toDouble(SecondFactor);
    // The four rail values follow the order of the SLITTE columns in MakerMotors' SELECT; change
    // both together.
    motor.railBaseWidthMm = row.toLong(railBase);
    motor.railBaseHeightMm = row.toLong(railBase + 1);
    motor.railPriceCode = row.text(railBase + 2);
    motor.railWeightKg = row.toDouble(railBase + 3);
    return motor;
}

} // namespace

const QList<infoMotore>& CMotoriAccessor::MakerMotors(int maker)
{
    if (auto found = m_makers.constFind(maker); found != m_makers.cend())
        return *found;
    // The entry is created before the query, so a failed read is remembered as an empty list until
    // Clear. The returned reference points into the cache: copy the list to keep it beyond Clear
    // or a call for another maker.
    QList<infoMotore>& motors = m_makers[maker];
    const TableDescription* table = MotorTable();
    if (!table)
        return motors;
    // First position after MOTORI's own columns: with 24 of them the rail starts at 25 and the row
    // must have 25 - 1 + 4 = 28 columns. Any other count would shift the positions, so the result
    // is dropped.
    const int railBase = int(table->columns.size()) + 1;
    CRowset rows;
    // The inner join leaves out motors whose IDSLITTA has no row in SLITTE.
    if (!appSessions().m_dbMacchine.query(
            QStringLiteral("SELECT MOTORI.*, SLITTE.BASE, SLITTE.ALTEZZA, SLITTE.CODICEPREZZO, SLITTE.PESO "
                           "FROM MOTORI INNER JOIN SLITTE ON MOTORI.IDSLITTA = SLITTE.IDSLITTA "
                           "WHERE DITTA = ? ORDER BY DITTA, POLI, KW, MOTORI.%1")
                .arg(table->columns.first().sqlName()),
            {maker}, rows)
        || rows.columnCount() != railBase - 1 + kRailColumns)
        return motors;
    for (bool more = rows.moveFirst(); more; more = rows.moveNext())
        motors.append(MotorOfRow(rows, maker, railBase));
    return motors;
}

CMotoriAccessor::InverterData CMotoriAccessor::MotorAtLeast(int maker, const QString& poles, double powerKw)
{
    InverterData data;
    const TableDescription* table = MotorTable();
    CRowset row;
    // Rounding keeps calculation noise from skipping a size: 7.5000001 kW is searched as 7.5. The
    // rows come by rising power and only the first is read; without a row the "-1" texts and 0
    // remain.
    if (table
        && appSessions().m_dbMacchine.query(
            QStringLiteral("SELECT * FROM MOTORI WHERE DITTA = ? AND POLI = ? AND KW >= ? ORDER BY KW, %1")
                .arg(table->columns.first().sqlName()),
            {maker, poles, RoundToDecimals(powerKw, 2)}, row)
        && row.hasRow()) {
        data.inverterPriceCode = row.text(InverterPriceCode);
        data.column22 = row.text(Column22);
        data.column18 = row.toDouble(Column18);
    }
    return data;
}

bool CMotoriAccessor::Lists(const QString& designation)
{
    const TableDescription* table = MotorTable();
    CRowset row;
    // The size test comes before at(), which needs an existing column.
    if (!table || table->columns.size() < Designation
        || !appSessions().m_dbMacchine.query(QStringLiteral("SELECT COUNT(*) FROM MOTORI WHERE %1 = ?")
                                                 .arg(table->columns.at(Designation - 1).sqlName()),
                                             {designation}, row))
        return true;
    // COUNT(*) yields a single row with one column, so position 1 is the count.
    return row.toLong(1) > 0;
}
