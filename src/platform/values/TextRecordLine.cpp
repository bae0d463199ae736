/*
 * Splits a line into name and value fields, writes texts back in a form that can be split again,
 * and converts colours and whole files. quoted escapes exactly the five characters that split
 * decodes, so a quoted text comes back as one field with the same value, even when it is empty.
 * split and toColor report bad input by throwing TextRecordError, while readFile and writeFile
 * return false and fill the error text if the caller gave one.
 */
#include "platform/values/TextRecordLine.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace textrecord {

// For example, point x=3 label="a b" gives the bare value point, then x with 3 and label with a b.
// A blank line gives an empty list.
QList<TextRecordField> split(QStringView line)
{
    QList<TextRecordField> fields;
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n)
            break;
        TextRecordField field;
        QString text;
        bool inQuotes = false;
        bool wasQuoted = false;
        // plain characters are taken a run at a time, not one by one
        qsizetype run = i;
        const auto takeRun = [&] { text.append(line.sliced(run, i - run)); };
        for (; i < n && (inQuotes || !line[i].isSpace()); ++i) {
            const QChar c = line[i];
            if (inQuotes && c == QLatin1Char('\\')) {
                // The run is copied up to i, so this must come before i moves on to the escaped
                // character.
                takeRun();
                if (++i >= n)
                    throw TextRecordError(QStringLiteral("unfinished escape"));
                switch (line[i].unicode()) {
                case 'n': text += QLatin1Char('\n'); break;
                case 'r': text += QLatin1Char('\r'); break;
                case 't': text += QLatin1Char('\t'); break;
                case '\\': text += QLatin1Char('\\'); break;
                case '"': text += QLatin1Char('"'); break;
                default: throw TextRecordError(QStringLiteral("unknown escape \\%1").arg(line[i]));
                }
                run = i + 1;
            } else if (c == QLatin1Char('"')) {
                takeRun();
                run = i + 1;
                inQuotes = !inQuotes;
                // After a quote, a later "=" in the same field is plain text: "a"=b is the bare
                // value a=b. So is a second "=", since the name is already set.
                wasQuoted = true;
            } else if (c == QLatin1Char('=') && !inQuotes && !wasQuoted && field.name.isEmpty()) {
                takeRun();
                run = i + 1;
                if (text.isEmpty())
                    throw TextRecordError(QStringLiteral("an attribute without a name"));
                field.name = std::move(text);
                text = QString();
            }
        }
        takeRun();
        if (inQuotes)
            throw TextRecordError(QStringLiteral("unfinished quoted text"));
        field.value = std::move(text);
        fields.append(std::move(field));
    }
    return fields;
}

QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

// The alpha of the colour is dropped; red 255, green 128, blue 0 gives #FF8000.
QString colorText(const QColor& color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QColor toColor(const QString& text)
{
    // The length is tested first, so that begin() + 1 exists when the digits are checked.
    const bool ok = text.size() == 7 && text.startsWith(QLatin1Char('#'))
                    && std::all_of(text.begin() + 1, text.end(), [](QChar c) {
                           return c.isDigit() || (c.toLower() >= QLatin1Char('a')
                                                  && c.toLower() <= QLatin1Char('f'));
                       });
    if (!ok)
        throw TextRecordError(QStringLiteral("bad colour \"%1\"").arg(text));
    return QColor::fromRgb(QRgb(text.mid(1).toUInt(nullptr, 16)));
}

bool readFile(const QString& path, QString& text, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool writeFile(const QString& path, const QString& text, QString* error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the real one in commit. When opening or
    // writing fails, commit is not reached and the temporary file is discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace textrecord
