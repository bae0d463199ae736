#pragma once

#include "platform/db/CDBCmdBase.h"
#include "platform/db/CRowset.h"
#include "platform/values/NumberHelpers.h"
#include "sections/base/SectionKindRow.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

// The members a section kind keeps in the row of its table (SEZIONE_BATTERIE, SEZIONE_UMIDVAPORE,
// ...) and the column that holds each: one list per kind, from which the row is both written and
// read, so that the two cannot drift apart.

// a real value keeps all its decimals, a text all its characters
constexpr int kFullPrecision = -1;
// what a real value keeps where its column says nothing else
constexpr int kStoredDecimals = 2;

// What a NULL column does to the member it holds.
enum class StoredNull {
    ReadsZero,   // the member takes 0, false or an empty text, as any NULL read reads
    KeepsMember, // the member keeps the value it had
};

template <class Kind>
class StoredColumn
{
public:
    // How a column reaches its member: the member itself, or one of a part the kind holds.
    template <class Value>
    struct Access
    {
        std::function<Value&(Kind&)> edit;
        std::function<const Value&(const Kind&)> read;
    };
    // a column only written, with a value the kind works out: nothing reads it back into a member
    using Written = std::function<QVariant(const Kind&)>;
    using Member = std::variant<Access<qint16>, Access<qint32>, Access<double>, Access<QString>, Access<bool>, Written>;

    // A member of the kind (or of a class it derives from). A real value keeps `digits` decimals,
    // a text is cut to `digits` characters; kFullPrecision keeps it whole.
    template <class Value, class Owner>
        requires std::is_base_of_v<Owner, Kind>
    StoredColumn(const char* name, Value Owner::*member, int digits = kStoredDecimals)
        : m_name(name),
          m_member(Access<Value>{[member](Kind& kind) -> Value& { return kind.*member; },
                                 [member](const Kind& kind) -> const Value& { return kind.*member; }}),
          m_digits(digits)
    {
    }

    // A member of a part the kind holds (a struct of the kind's state).
    template <class Value, class Part, class Owner>
        requires std::is_base_of_v<Owner, Kind>
    StoredColumn(const char* name, Part Owner::*part, Value Part::*member, int digits = kStoredDecimals)
        : m_name(name),
          m_member(Access<Value>{[part, member](Kind& kind) -> Value& { return (kind.*part).*member; },
                                 [part, member](const Kind& kind) -> const Value& { return (kind.*part).*member; }}),
          m_digits(digits)
    {
    }

    // A member of a part held in a part of the kind.
    template <class Value, class Inner, class Part, class Owner>
        requires std::is_base_of_v<Owner, Kind>
    StoredColumn(const char* name, Part Owner::*part, Inner Part::*inner, Value Inner::*member,
                 int digits = kStoredDecimals)
        : m_name(name),
          m_member(Access<Value>{
              [part, inner, member](Kind& kind) -> Value& { return ((kind.*part).*inner).*member; },
              [part, inner, member](const Kind& kind) -> const Value& { return ((kind.*part).*inner).*member; }}),
          m_digits(digits)
    {
    }

    // A column the kind writes but does not read back.
    StoredColumn(const char* name, Written written) : m_name(name), m_member(std::move(written)) {}

    const char* name() const { return m_name; }
    bool IsRead() const { return !std::holds_alternative<Written>(m_member); }

    // the column's value of the kind, rounded or cut as the column keeps it
    QVariant ValueOf(const Kind& kind) const
    {
        return std::visit(
            [&](const auto& access) -> QVariant {
                using Alternative = std::decay_t<decltype(access)>;
                if constexpr (std::is_same_v<Alternative, Written>) {
                    return access(kind);
                } else {
                    const auto& value = access.read(kind);
                    using Value = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, double>)
                        return m_digits == kFullPrecision ? value : RoundToDecimals(value, m_digits);
                    else if constexpr (std::is_same_v<Value, QString>)
                        return value.left(m_digits);
                    else
                        return value;
                }
            },
            m_member);
    }

    // takes the column of the row into the kind's member; a NULL does as `onNull` says
    void Read(const CRowset& row, const DbColumn& column, Kind& kind, StoredNull onNull) const
    {
        if (onNull == StoredNull::KeepsMember && row.isNull(column))
            return;
        std::visit(
            [&](const auto& access) {
                using Alternative = std::decay_t<decltype(access)>;
                if constexpr (!std::is_same_v<Alternative, Written>) {
                    auto& member = access.edit(kind);
                    using Value = std::decay_t<decltype(member)>;
                    if constexpr (std::is_same_v<Value, double>)
                        member = row.toDouble(column);
                    else if constexpr (std::is_same_v<Value, QString>)
                        member = row.text(column);
                    else if constexpr (std::is_same_v<Value, qint16>)
                        member = row.toShort(column);
                    else if constexpr (std::is_same_v<Value, bool>)
                        member = row.toBool(column);
                    else
                        member = row.toLong(column);
                }
            },
            m_member);
    }

    void Copy(const Kind& from, Kind& to) const
    {
        std::visit(
            [&](const auto& access) {
                using Alternative = std::decay_t<decltype(access)>;
                if constexpr (!std::is_same_v<Alternative, Written>)
                    access.edit(to) = access.read(from);
            },
            m_member);
    }

private:
    const char* m_name;
    Member m_member;
    int m_digits = kFullPrecision;
};

// A kind's table and its stored members in the order of its row's columns, after the unit's key
// and the section's key (the first two columns the row is written and read with).
template <class Kind>
class StoredColumns
{
public:
    StoredColumns(const char* table, const char* unitKey, std::vector<StoredColumn<Kind>> columns)
        : m_table(QLatin1String(table)),
          m_columns(std::move(columns)),
          m_names{QLatin1String(unitKey), QStringLiteral("IDSezOfferta")}
    {
        for (const StoredColumn<Kind>& column : m_columns)
            m_names.append(QLatin1String(column.name()));
    }

    const QString& Table() const { return m_table; }
    // The columns a row is written and read with: the unit's key, the section's key, the members.
    const QStringList& Names() const { return m_names; }

    // Reads the section's row: false when the table cannot be read. A section stored incomplete
    // has none: true with an empty row. Where the table may hold more rows of one section,
    // orderBy names the column whose first row counts.
    bool ReadRow(CDBCmdBase& session, int idSezOfferta, CRowset& row, const QString& orderBy = {}) const
    {
        return ReadSectionKindRow(session, m_table, m_names, idSezOfferta, row, orderBy);
    }
    // ReadRow, then the row's key and members into the section, a NULL reading as zero; a section
    // without a row keeps its values.
    bool Load(CDBCmdBase& session, int idSezOfferta, Kind& section, CRowset& row, const QString& orderBy = {}) const
    {
        if (!ReadRow(session, idSezOfferta, row, orderBy))
            return false;
        if (row.hasRow()) {
            section.m_nIdSezOfferta = SectionKey(row);
            Read(row, section, StoredNull::ReadsZero);
        }
        return true;
    }

    // the insert of the row Values() gives
    bool Insert(CDBCmdBase& session, const QVariantList& values) const
    {
        return session.ExecuteSQL(SectionKindRowInsert(m_table, m_names), values);
    }
    bool Insert(CDBCmdBase& session, const Kind& kind, int unitKey, int idSezOfferta) const
    {
        return Insert(session, Values(kind, unitKey, idSezOfferta));
    }
    // the values of an insert of Names()
    QVariantList Values(const Kind& kind, int unitKey, int idSezOfferta) const
    {
        QVariantList values{unitKey, idSezOfferta};
        values.reserve(m_names.size());
        for (const StoredColumn<Kind>& column : m_columns)
            values.append(column.ValueOf(kind));
        return values;
    }

    // the value of the named column in a list Values() made, for a kind that writes it otherwise
    // in some state
    QVariant& ValueOf(QVariantList& values, const char* name) const
    {
        return values[m_names.indexOf(QLatin1String(name))];
    }

    // Takes a row read with Names() into the kind, by position (a coil's row has some 150 columns).
    void Read(const CRowset& row, Kind& kind, StoredNull onNull) const
    {
        int ordinal = kFirstMemberOrdinal;
        for (const StoredColumn<Kind>& column : m_columns)
            column.Read(row, DbColumn(ordinal++), kind, onNull);
    }

    // whether a row read with Names() has a NULL among the columns read back
    bool HasNullColumn(const CRowset& row) const
    {
        int ordinal = kFirstMemberOrdinal;
        for (const StoredColumn<Kind>& column : m_columns) {
            if (column.IsRead() && row.isNull(ordinal))
                return true;
            ++ordinal;
        }
        return false;
    }

    // the members the columns read back, from one section to another
    void Copy(const Kind& from, Kind& to) const
    {
        for (const StoredColumn<Kind>& column : m_columns)
            column.Copy(from, to);
    }

    // the section's key of a row read with Names()
    static qint32 SectionKey(const CRowset& row) { return row.toLong(kFirstMemberOrdinal - 1); }

private:
    // a row read with Names() holds the members from this 1-based position on
    static constexpr int kFirstMemberOrdinal = 3;

    QString m_table;
    std::vector<StoredColumn<Kind>> m_columns;
    QStringList m_names;
};
