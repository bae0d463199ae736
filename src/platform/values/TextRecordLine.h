#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

// One line of our own plain-text file formats (grid layouts, drawings): a record name followed by
// fields separated by blanks. A field is a bare value or an attribute name=value; a value with
// blanks, "=" or quotes is written in double quotes, with \n \t \r \\ \" standing for themselves.
struct TextRecordField
{
    QString name;  // empty for a bare value
    QString value;
};

// a line that breaks the rules above; text says how
class TextRecordError
{
public:
    explicit TextRecordError(QString text) : text(std::move(text)) {}
    QString text;
};

namespace textrecord {

// the fields of a line, the record name first; throws TextRecordError
QList<TextRecordField> split(QStringView line);
// text in double quotes with the escapes that split reads back
QString quoted(const QString& text);
// a colour as "#RRGGBB" (hexadecimal red, green, blue) and back; toColor throws TextRecordError
QString colorText(const QColor& color);
QColor toColor(const QString& text);

// the whole UTF-8 text of a file; false, with "path: reason" in error, when it cannot be read
bool readFile(const QString& path, QString& text, QString* error);
// writes the whole file or, on failure, leaves an existing file as it was
bool writeFile(const QString& path, const QString& text, QString* error);

} // namespace textrecord
