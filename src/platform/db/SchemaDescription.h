#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The description of every table that the database scripts build (data/sql/tables.json): the
// columns in table order with their names as spelt and their declared types. Code that depends
// on column positions, names or types (rows read by position, the transfer file, formatting a
// value by its type) reads it here, never from the database driver, so both engines answer alike.
struct ColumnDescription
{
    QString name;
    QString type;         // as declared: "INTEGER", "VARCHAR(50)", "NUMERIC(19,4)", "AUTONUMBER" ...
    bool quoted = false;  // spelt in double quotes in every statement ("ORDER", "DEFAULT" ...)

    // the name as statements write it: in double quotes when it is quoted
    QString sqlName() const;
    // the most characters a VARCHAR(n) column holds; 0 for every other type
    int width() const;
};

struct TableDescription
{
    QString name;
    bool quoted = false;  // a name with blanks, in double quotes in every statement
    QString key;          // the key column; empty when the table has none
    QList<ColumnDescription> columns;

    // 1-based position of a column (name compared without regard to case); 0 when there is none
    int ordinalOf(const QString& column) const;
    // the name as statements write it: in double quotes when it is quoted
    QString sqlName() const;
};

class SchemaDescription
{
public:
    // the description built into the program
    static const SchemaDescription& program();

    QStringList databases() const;
    QStringList tables(const QString& database) const;
    // the table of that name (compared without regard to case); null when there is none
    const TableDescription* table(const QString& database, const QString& name) const;

private:
    // reads the JSON form of data/sql/tables.json; empty when it cannot
    static SchemaDescription fromJson(const QByteArray& json);

    QList<QPair<QString, QList<TableDescription>>> m_databases;
};
