/*
 * Turns the embedded JSON table description into lists held in memory and answers lookups from
 * them. program() reads the resource through fromJson on its first call, and later calls share
 * that one object. The lookups scan the lists in order and the first match wins. Database names
 * must match exactly, while table and column names ignore case. The pointer table() returns points
 * into these lists, so it lives no longer than the description it came from.
 */
#include "platform/db/SchemaDescription.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

int TableDescription::ordinalOf(const QString& column) const
{
    // The position counts from 1 so that 0 is free to mean no such column; the first column
    // answers 1.
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return 0;
}

namespace {

QString SqlName(const QString& name, bool quoted)
{
    return quoted ? QLatin1Char('"') + name + QLatin1Char('"') : name;
}

} // namespace

QString ColumnDescription::sqlName() const
{
    return SqlName(name, quoted);
}

int ColumnDescription::width() const
{
    // The pattern is anchored at both ends and compiled once: "varchar(50)" gives 50, while
    // "NUMERIC(19,4)" does not match and gives 0.
    static const QRegularExpression varchar(QStringLiteral("^VARCHAR\\((\\d+)\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = varchar.match(type.trimmed());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString TableDescription::sqlName() const
{
    return SqlName(name, quoted);
}

const SchemaDescription& SchemaDescription::program()
{
    // The static is initialised once, even with several threads calling. If the resource cannot be
    // opened, the description stays empty for the rest of the run, as nothing tries again.
    static const SchemaDescription description = [] {
        QFile file(QStringLiteral(":/sql/tables.json"));
        return file.open(QIODevice::ReadOnly) ? fromJson(file.readAll()) : SchemaDescription();
    }();
    return description;
}

SchemaDescription SchemaDescription::fromJson(const QByteArray& json)
{
    SchemaDescription result;
    // Qt's JSON accessors answer a missing or mistyped member with an empty value, so unreadable
    // text ends as a description without databases. Databases come out sorted by key, whereas
    // tables and columns are arrays and keep their written order, which ordinalOf relies on.
    const QJsonObject databases = QJsonDocument::fromJson(json).object().value(QLatin1String("databases")).toObject();
    for (auto it = databases.begin(); it != databases.end(); ++it) {
        QList<TableDescription> tables;
        for (const QJsonValue& t : it.value().toArray()) {
            const QJsonObject o = t.toObject();
            TableDescription table;
            table.name = o.value(QLatin1String("name")).toString();
            table.quoted = o.value(QLatin1String("quoted")).toBool();
            table.key = o.value(QLatin1String("key")).toString();
            for (const QJsonValue& c : o.value(QLatin1String("columns")).toArray()) {
                const QJsonObject column = c.toObject();
                table.columns.append({column.value(QLatin1String("name")).toString(),
                                      column.value(QLatin1String("type")).toString(),
                                      column.value(QLatin1String("quoted")).toBool()});
            }
            tables.append(table);
        }
        result.m_databases.append({it.key(), tables});
    }
    return result;
}

QStringList SchemaDescription::databases() const
{
    QStringList names;
    for (const auto& database : m_databases)
        names.append(database.first);
    return names;
}

QStringList SchemaDescription::tables(const QString& database) const
{
    QStringList names;
    for (const auto& d : m_databases) {
        if (d.first == database) {
            for (const TableDescription& table : d.second)
                names.append(table.name);
        }
    }
    return names;
}

const TableDescription* SchemaDescription::table(const QString& database, const QString& name) const
{
    for (const auto& d : m_databases) {
        if (d.first != database)
            continue;
        for (const TableDescription& table : d.second) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0)
                return &table;
        }
    }
    return nullptr;
}
