#pragma once

#include <QList>
#include <QString>
#include <utility>
#include <variant>

// A property value keeps the type its writer gave it: 16-bit or 32-bit integer, double or text.
using CadValue = std::variant<qint16, qint32, double, QString>;

namespace cadvalue {

// the value as a number: integers as they are, text read with "." (0 when it is no number)
double toDouble(const CadValue& value);
// the value as a 32-bit integer, rounded to the nearest and held within the 32-bit range
qint32 toInt32(const CadValue& value);
// the value as text; numbers written with "."
QString toText(const CadValue& value);

} // namespace cadvalue

// Named values of a drawing or a graphic, in the order they were added. Names are compared
// exactly (case counts). Writing a name that is not there fails; adding always succeeds.
class CadProperties
{
public:
    using Item = std::pair<QString, CadValue>;

    // null when there is no such property
    const CadValue* Find(const QString& name) const;
    // replaces the value (and its type) of a property that is there; false otherwise
    bool Set(const QString& name, const CadValue& value);
    // sets the property, adding it when it is not there
    void Add(const QString& name, const CadValue& value);

    const QList<Item>& Items() const { return m_items; }
    bool operator==(const CadProperties&) const = default;

private:
    QList<Item> m_items;
};
