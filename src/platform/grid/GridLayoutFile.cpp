/*
 * Turns a GridParam into a line-based text and back. On reading, FromText checks the header line,
 * splits each further line into tokens and lets readLine apply them to the growing GridParam; the
 * helpers below it report bad input by throwing LayoutError, which FromText catches and turns into
 * a message with the line number. ToText writes the same records, with the grid record first
 * because its counts size the row and column tables that later records index. Attribute names,
 * enum names and side names appear on both the writing and the reading side and must be changed
 * together.
 */
#include "platform/grid/GridLayoutFile.h"

#include "platform/grid/GridCellControl.h"
#include "platform/grid/GridParam.h"
#include "platform/values/CNumbers.h"
#include "platform/values/TextRecordLine.h"

#include <QStringList>
#include <algorithm>

namespace {

// Compared as a whole after trimming, so any change to this text makes FromText refuse layouts
// written before it.
const QString kHeader = QStringLiteral("ZEF grid layout 1");

// the largest row or column count a layout may declare
constexpr int kMaxCount = 1000000;
// the page header's cells: left, middle, right
constexpr int kPageHeaderColumns = 3;

using Token = TextRecordField;
using LayoutError = TextRecordError;

// ---- writing ------------------------------------------------------------------------------

using textrecord::colorText;
using textrecord::quoted;
using textrecord::toColor;

// The comma is what toBorder splits at, and it accepts exactly two parts, so the color text must
// not contain one.
QString borderText(const GridBorder& border)
{
    return QStringLiteral("%1,%2").arg(border.width).arg(colorText(border.color));
}

// The order is that of the indexes into GridStyle::borders, for writing and reading alike, and
// there must be a name for each index.
const char* const kSideNames[] = {"border-left", "border-top", "border-right", "border-bottom"};

// An id without a name is written as its number, which toControl reads back, so such controls
// survive a round trip.
QString controlText(int id)
{
    switch (id) {
    case GridControlEdit: return QStringLiteral("edit");
    case GridControlStatic: return QStringLiteral("static");
    case GridControlCheckBox: return QStringLiteral("check-box");
    case GridControlComboBox: return QStringLiteral("combo-box");
    case GridControlTabbedComboBox: return QStringLiteral("tabbed-combo-box");
    default: return QString::number(id);
    }
}

// Writes just the attributes that are set, so those left out stay unset when the text is read
// again. A style with nothing set gives an empty string, which is why callers that put it after a
// position trim the line.
QString styleText(const GridStyle& style)
{
    QStringList parts;
    const auto add = [&parts](const char* name, const QString& value) {
        parts << QLatin1String(name) + QLatin1Char('=') + value;
    };
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    if (style.value)
        add("value", quoted(*style.value));
    if (style.font.face)
        add("font", quoted(*style.font.face));
    if (style.font.size)
        add("size", cnumbers::formatExact(*style.font.size));
    if (style.font.bold)
        add("bold", flag(*style.font.bold));
    if (style.font.italic)
        add("italic", flag(*style.font.italic));
    if (style.font.underline)
        add("underline", flag(*style.font.underline));
    if (style.textColor)
        add("color", colorText(*style.textColor));
    if (style.interior)
        add("interior", colorText(*style.interior));
    if (style.horizontalAlignment) {
        static const char* const names[] = {"left", "center", "right"};
        // The enum value is the index into the names, so their order must match GridHAlign here
        // and in applyStyleAttribute; the vertical names below follow the same rule.
        add("align", QLatin1String(names[int(*style.horizontalAlignment)]));
    }
    if (style.verticalAlignment) {
        static const char* const names[] = {"top", "center", "bottom"};
        add("valign", QLatin1String(names[int(*style.verticalAlignment)]));
    }
    if (style.wrapText)
        add("wrap", flag(*style.wrapText));
    // Each side is written under its own name. The short form "border", which the reader also
    // takes, is not produced here.
    for (size_t side = 0; side < style.borders.size(); ++side) {
        if (style.borders[side])
            add(kSideNames[side], borderText(*style.borders[side]));
    }
    if (style.readOnly)
        add("read-only", flag(*style.readOnly));
    if (style.control)
        add("control", controlText(*style.control));
    if (style.choiceList)
        add("choices", quoted(*style.choiceList));
    if (style.choiceKeyColumn)
        add("key-column", QString::number(*style.choiceKeyColumn));
    if (style.choiceTextColumn)
        add("text-column", QString::number(*style.choiceTextColumn));
    if (style.checkedValue)
        add("checked", quoted(*style.checkedValue));
    if (style.uncheckedValue)
        add("unchecked", quoted(*style.uncheckedValue));
    return parts.join(QLatin1Char(' '));
}

// ---- reading ------------------------------------------------------------------------------

int toInt(const Token& token, int min, int max)
{
    bool ok = false;
    // Empty text, stray letters and numbers too big for an int all clear ok, so they end in the
    // same error as a value outside min to max.
    const int value = token.value.toInt(&ok);
    if (!ok || value < min || value > max)
        throw LayoutError(QStringLiteral("bad number \"%1\"").arg(token.value));
    return value;
}

bool toFlag(const Token& token)
{
    if (token.value != QLatin1String("0") && token.value != QLatin1String("1"))
        throw LayoutError(QStringLiteral("%1 must be 0 or 1").arg(token.name));
    return token.value == QLatin1String("1");
}

GridBorder toBorder(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool ok = parts.size() == 2;
    // The number is parsed only if there are two parts. A text such as "1", with no comma, leaves
    // ok false and throws before parts[1] would be read.
    const int width = ok ? parts[0].toInt(&ok) : 0;
    if (!ok || width < 0)
        throw LayoutError(QStringLiteral("bad border \"%1\"").arg(text));
    return GridBorder{width, toColor(parts[1])};
}

int toControl(const QString& text)
{
    // Asks controlText for each id instead of keeping a second table, so a name added there is
    // understood here, provided its id lies between these two ends. Plain numbers are tried after
    // the names.
    for (int id = GridControlEdit; id <= GridControlTabbedComboBox; ++id) {
        if (text == controlText(id))
            return id;
    }
    bool ok = false;
    const int id = text.toInt(&ok);
    if (!ok)
        throw LayoutError(QStringLiteral("unknown control \"%1\"").arg(text));
    return id;
}

// Gives the index of the matching name as the enum value: with left, center, right, the text
// "center" gives 1. The names must therefore stand in the order of the enum, counted from zero.
// The match is case-sensitive.
template <typename Enum, size_t N>
Enum toEnum(const Token& token, const char* const (&names)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (token.value == QLatin1String(names[i]))
            return Enum(i);
    }
    throw LayoutError(QStringLiteral("bad %1 \"%2\"").arg(token.name, token.value));
}

// Sets one attribute on the style. Attributes are applied in the order of the line, so a repeated
// one overwrites the earlier value. Values that fail their check throw before the field is
// assigned.
void applyStyleAttribute(GridStyle& style, const Token& token)
{
    const QString& name = token.name;
    if (name == QLatin1String("value")) {
        style.value = token.value;
    } else if (name == QLatin1String("font")) {
        style.font.face = token.value;
    } else if (name == QLatin1String("size")) {
        bool ok = false;
        const double size = cnumbers::parseDouble(token.value, &ok);
        if (!ok || size <= 0)
            throw LayoutError(QStringLiteral("bad font size \"%1\"").arg(token.value));
        style.font.size = size;
    } else if (name == QLatin1String("bold")) {
        style.font.bold = toFlag(token);
    } else if (name == QLatin1String("italic")) {
        style.font.italic = toFlag(token);
    } else if (name == QLatin1String("underline")) {
        style.font.underline = toFlag(token);
    } else if (name == QLatin1String("color")) {
        style.textColor = toColor(token.value);
    } else if (name == QLatin1String("interior")) {
        style.interior = toColor(token.value);
    } else if (name == QLatin1String("align")) {
        static const char* const names[] = {"left", "center", "right"};
        style.horizontalAlignment = toEnum<GridHAlign>(token, names);
    } else if (name == QLatin1String("valign")) {
        static const char* const names[] = {"top", "center", "bottom"};
        style.verticalAlignment = toEnum<GridVAlign>(token, names);
    } else if (name == QLatin1String("wrap")) {
        style.wrapText = toFlag(token);
    } else if (name == QLatin1String("border")) {
        // Later attributes still apply on top: a border-left after this one replaces the left
        // side.
        style.SetBorders(toBorder(token.value));
    } else if (name == QLatin1String("read-only")) {
        style.readOnly = toFlag(token);
    } else if (name == QLatin1String("control")) {
        style.control = toControl(token.value);
    } else if (name == QLatin1String("choices")) {
        style.choiceList = token.value;
    } else if (name == QLatin1String("key-column")) {
        style.choiceKeyColumn = toInt(token, 0, 255);
    } else if (name == QLatin1String("text-column")) {
        style.choiceTextColumn = toInt(token, 0, 255);
    } else if (name == QLatin1String("checked")) {
        style.checkedValue = token.value;
    } else if (name == QLatin1String("unchecked")) {
        style.uncheckedValue = token.value;
    } else {
        // The side names are tried last, and a match must return at once, or the error below the
        // loop would be thrown for a valid attribute.
        for (size_t side = 0; side < style.borders.size(); ++side) {
            if (name == QLatin1String(kSideNames[side])) {
                style.borders[side] = toBorder(token.value);
                return;
            }
        }
        throw LayoutError(QStringLiteral("unknown style attribute \"%1\"").arg(name));
    }
}

// Reads the tokens from index first to the end; the caller passes the index just after the record
// name and its positions. With no tokens left the result is an empty style.
GridStyle readStyle(const QList<Token>& tokens, qsizetype first)
{
    GridStyle style;
    for (qsizetype i = first; i < tokens.size(); ++i) {
        // A bare word here is mostly a number too many, as the third one in "cell 1 2 3".
        if (tokens[i].name.isEmpty())
            throw LayoutError(QStringLiteral("\"%1\" is not an attribute").arg(tokens[i].value));
        applyStyleAttribute(style, tokens[i]);
    }
    return style;
}

// the positional numbers that follow the record name, each within [min, max]
QList<int> positions(const QList<Token>& tokens, qsizetype count, int min, const QList<int>& max)
{
    // The record name is token 0, so count numbers need count + 1 tokens.
    if (tokens.size() < count + 1)
        throw LayoutError(QStringLiteral("%1 needs %2 numbers").arg(tokens[0].value).arg(count));
    QList<int> numbers;
    for (qsizetype i = 1; i <= count; ++i) {
        // A named token in a number's place is refused: "row height=20" lacks its row number.
        if (!tokens[i].name.isEmpty())
            throw LayoutError(QStringLiteral("%1 needs %2 numbers").arg(tokens[0].value).arg(count));
        // The limits repeat in turn. For a cover with limits {rows, cols}, numbers 1 and 3 are
        // checked against rows, and 2 and 4 against cols.
        const int limit = max[(i - 1) % max.size()];
        bool ok = false;
        const int number = tokens[i].value.toInt(&ok);
        if (!ok)
            throw LayoutError(QStringLiteral("bad number \"%1\"").arg(tokens[i].value));
        if (number < min || number > limit)
            throw LayoutError(QStringLiteral("%1 %2 lies outside the grid").arg(tokens[0].value).arg(number));
        numbers << number;
    }
    return numbers;
}

void readGrid(GridParam& param, const QList<Token>& tokens)
{
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        // One entry more than the count, because index 0 is used as well: rows=10 gives entries 0
        // to 10. This is why the other records may accept a position equal to the count.
        if (token.name == QLatin1String("rows"))
            param.rows.resize(size_t(toInt(token, 0, kMaxCount)) + 1);
        else if (token.name == QLatin1String("cols"))
            param.cols.resize(size_t(toInt(token, 0, kMaxCount)) + 1);
        else if (token.name == QLatin1String("default-row-height"))
            param.defaultRowHeight = toInt(token, 0, kMaxCount);
        else if (token.name == QLatin1String("default-col-width"))
            param.defaultColWidth = toInt(token, 0, kMaxCount);
        else if (token.name == QLatin1String("read-only"))
            param.readOnly = toFlag(token);
        else if (token.name == QLatin1String("undo"))
            param.undoEnabled = toFlag(token);
        else
            throw LayoutError(QStringLiteral("unknown grid attribute \"%1\"").arg(token.name));
    }
}

void readPrint(GridPrintSettings& print, const QList<Token>& tokens)
{
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.name == QLatin1String("row-headers")) {
            print.rowHeaders = toFlag(token);
        } else if (token.name == QLatin1String("col-headers")) {
            print.colHeaders = toFlag(token);
        } else if (token.name == QLatin1String("vertical-lines")) {
            print.verticalLines = toFlag(token);
        } else if (token.name == QLatin1String("horizontal-lines")) {
            print.horizontalLines = toFlag(token);
        } else if (token.name == QLatin1String("frame")) {
            print.frame = toFlag(token);
        } else if (token.name == QLatin1String("margins")) {
            const QStringList parts = token.value.split(QLatin1Char(','));
            QList<int> values;
            // Each part is wrapped in a token of its own to get the same range check as other
            // numbers. An empty part fails there, so "1,,2,3" is a bad number.
            for (const QString& part : parts)
                values << toInt(Token{token.name, part}, 0, kMaxCount);
            if (values.size() != 4)
                throw LayoutError(QStringLiteral("margins needs four numbers"));
            // QMargins takes left, top, right, bottom, the order in which ToText writes them.
            print.margins = QMargins(values[0], values[1], values[2], values[3]);
        } else {
            throw LayoutError(QStringLiteral("unknown print attribute \"%1\"").arg(token.name));
        }
    }
}

// Applies one record to param. It needs at least one token, which FromText ensures by skipping
// blank lines. A line that throws may already have changed param, so the caller has to discard it
// then.
void readLine(GridParam& param, const QList<Token>& tokens, bool first)
{
    const QString& record = tokens[0].value;
    if (!tokens[0].name.isEmpty())
        throw LayoutError(QStringLiteral("a line starts with its record name"));
    // One test for two errors: a first record that is not the grid, and a grid record further
    // down. A second one would resize the tables under records already read.
    if (first != (record == QLatin1String("grid")))
        throw LayoutError(QStringLiteral("the grid record comes first, and only once"));
    // Taken before the record is applied. For the grid record these are the counts from before the
    // resize, and its branch does not use them.
    const int rows = param.RowCount();
    const int cols = param.ColCount();
    if (record == QLatin1String("grid")) {
        readGrid(param, tokens);
    } else if (record == QLatin1String("print")) {
        readPrint(param.print, tokens);
    } else if (record == QLatin1String("standard")) {
        param.standardStyle = readStyle(tokens, 1);
    } else if (record == QLatin1String("row")) {
        // The position is checked against 0 to rows before it is used as an index, and the table
        // has rows + 1 entries, so the last row is still inside it.
        GridRowData& row = param.rows[size_t(positions(tokens, 1, 0, {rows})[0])];
        for (qsizetype i = 2; i < tokens.size(); ++i) {
            if (tokens[i].name == QLatin1String("height"))
                row.height = toInt(tokens[i], 0, kMaxCount);
            else if (tokens[i].name == QLatin1String("hidden"))
                row.hidden = toFlag(tokens[i]);
            else
                throw LayoutError(QStringLiteral("unknown row attribute \"%1\"").arg(tokens[i].name));
        }
    } else if (record == QLatin1String("col")) {
        GridColData& col = param.cols[size_t(positions(tokens, 1, 0, {cols})[0])];
        for (qsizetype i = 2; i < tokens.size(); ++i) {
            if (tokens[i].name == QLatin1String("width"))
                col.width = toInt(tokens[i], 0, kMaxCount);
            else if (tokens[i].name == QLatin1String("hidden"))
                col.hidden = toFlag(tokens[i]);
            else
                throw LayoutError(QStringLiteral("unknown col attribute \"%1\"").arg(tokens[i].name));
        }
    } else if (record == QLatin1String("cell")) {
        // Row and column are tokens 1 and 2, so the style starts at token 3. A second record for
        // the same cell replaces the first.
        const QList<int> at = positions(tokens, 2, 0, {rows, cols});
        param.rows[size_t(at[0])].cells[at[1]] = param.ShareCell(readStyle(tokens, 3));
    } else if (record == QLatin1String("cover")) {
        const QList<int> at = positions(tokens, 4, 0, {rows, cols});
        // Exactly five tokens: the name and four numbers. Equal edges pass, so a cover may be one
        // row high or one column wide, but reversed edges are refused.
        if (tokens.size() != 5 || at[0] > at[2] || at[1] > at[3])
            throw LayoutError(QStringLiteral("cover needs top, left, bottom and right"));
        // append, not Cover, keeps overlapping ranges and the order of the file, on which the
        // result of Find depends.
        param.coveredCells.append(GridRange(at[0], at[1], at[2], at[3]));
    } else if (record == QLatin1String("header")) {
        // Page header columns count from 1, unlike grid positions, which start at 0.
        const int col = positions(tokens, 1, 1, {kPageHeaderColumns})[0];
        param.print.header[col] = readStyle(tokens, 2);
    } else if (record == QLatin1String("break")) {
        // a break after the last row stays there as rows are inserted before it
        param.rowBreaks += positions(tokens, tokens.size() - 1, 1, {rows + 1});
        // Checks the whole list, not just this line, so several break records must ascend across
        // lines too. All tokens after the name are taken as rows, from 1 to rows + 1: with 10
        // rows, 11 is the last one allowed.
        if (!std::is_sorted(param.rowBreaks.begin(), param.rowBreaks.end()))
            throw LayoutError(QStringLiteral("page breaks must ascend"));
    } else {
        throw LayoutError(QStringLiteral("unknown record \"%1\"").arg(record));
    }
}

// The error pointer is optional; with null the message is dropped and the caller still sees the
// failure in the return value.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

std::unique_ptr<GridParam> GridLayoutFile::Read(const QString& path, QString* error)
{
    QString text;
    if (!textrecord::readFile(path, text, error))
        return nullptr;
    QString why;
    std::unique_ptr<GridParam> param = FromText(text, &why);
    if (!param)
        setError(error, QStringLiteral("%1: %2").arg(path, why));
    return param;
}

bool GridLayoutFile::Write(const GridParam& param, const QString& path, QString* error)
{
    return textrecord::writeFile(path, ToText(param), error);
}

// Returns null at the first bad line and reports just that one. The half-filled GridParam is freed
// with its unique_ptr, so callers do not see a partly read layout.
std::unique_ptr<GridParam> GridLayoutFile::FromText(const QString& text, QString* error)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting an empty text still gives one empty line, which then fails the header comparison.
    if (lines.isEmpty() || lines[0].trimmed() != kHeader) {
        setError(error, QStringLiteral("not a grid layout (first line is not \"%1\")").arg(kHeader));
        return nullptr;
    }
    auto param = std::make_unique<GridParam>();
    bool first = true;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Trimming also removes the carriage return that a Windows line ending leaves after the
        // split. The view points into lines, which outlives it.
        const QStringView line = QStringView(lines[i]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        try {
            readLine(*param, textrecord::split(line), first);
            // Cleared once a record has been read, so blank lines and # comments may stand before
            // the grid record.
            first = false;
        } catch (const LayoutError& e) {
            // i counts from 0 at the header, so i + 1 is the number an editor shows; skipped lines
            // are counted as well.
            setError(error, QStringLiteral("line %1: %2").arg(i + 1).arg(e.text));
            return nullptr;
        }
    }
    return param;
}

// Builds the text that FromText reads. The grid record has to come first among the records, and
// cells come last. Ranges are written in their stored order, so reading them back gives the same
// first match for a cell.
QString GridLayoutFile::ToText(const GridParam& param)
{
    QStringList lines{kHeader};
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    lines << QStringLiteral("grid rows=%1 cols=%2 default-row-height=%3 default-col-width=%4 "
                            "read-only=%5 undo=%6")
                 .arg(param.RowCount())
                 .arg(param.ColCount())
                 .arg(param.defaultRowHeight)
                 .arg(param.defaultColWidth)
                 .arg(flag(param.readOnly), flag(param.undoEnabled));
    const GridPrintSettings& print = param.print;
    // The five flags fill %1 to %5 in one call; each arg after it fills the lowest number left, so
    // the margins must follow as left, top, right, bottom.
    lines << QStringLiteral("print row-headers=%1 col-headers=%2 vertical-lines=%3 "
                            "horizontal-lines=%4 frame=%5 margins=%6,%7,%8,%9")
                 .arg(flag(print.rowHeaders), flag(print.colHeaders), flag(print.verticalLines),
                      flag(print.horizontalLines), flag(print.frame))
                 .arg(print.margins.left())
                 .arg(print.margins.top())
                 .arg(print.margins.right())
                 .arg(print.margins.bottom());
    if (!param.standardStyle.IsEmpty())
        lines << QStringLiteral("standard ") + styleText(param.standardStyle);
    // Runs up to and including RowCount, since the table also has an entry 0. The column loop does
    // the same.
    for (int row = 0; row <= param.RowCount(); ++row) {
        const GridRowData& data = param.rows[size_t(row)];
        QString line = QStringLiteral("row %1").arg(row);
        // A negative height means none was set for the row; 0 is a real height and is written.
        // Rows with neither a height nor the hidden mark get no line, which keeps large grids
        // short.
        if (data.height >= 0)
            line += QStringLiteral(" height=%1").arg(data.height);
        if (data.hidden)
            line += QStringLiteral(" hidden=1");
        if (data.height >= 0 || data.hidden)
            lines << line;
    }
    for (int col = 0; col <= param.ColCount(); ++col) {
        const GridColData& data = param.cols[size_t(col)];
        QString line = QStringLiteral("col %1").arg(col);
        // Same rule as for rows: a negative width is unset and left out.
        if (data.width >= 0)
            line += QStringLiteral(" width=%1").arg(data.width);
        if (data.hidden)
            line += QStringLiteral(" hidden=1");
        if (data.width >= 0 || data.hidden)
            lines << line;
    }
    for (const GridRange& r : param.coveredCells)
        lines << QStringLiteral("cover %1 %2 %3 %4").arg(r.top).arg(r.left).arg(r.bottom).arg(r.right);
    // All breaks go on one line in list order, which the reader requires to ascend.
    if (!param.rowBreaks.isEmpty()) {
        QString line = QStringLiteral("break");
        for (int row : param.rowBreaks)
            line += QStringLiteral(" %1").arg(row);
        lines << line;
    }
    // The style text is put in last, because a "%1" inside a value would be taken for a
    // placeholder by a later arg. Trimming drops the space that an empty style leaves.
    for (const auto& [col, style] : print.header)
        lines << QStringLiteral("header %1 %2").arg(col).arg(styleText(style)).trimmed();
    // A cell with an empty style is still written, as in "cell 3 2", and reads back as a cell
    // entry with nothing set.
    for (int row = 0; row <= param.RowCount(); ++row) {
        for (const auto& [col, cell] : param.rows[size_t(row)].cells)
            lines << QStringLiteral("cell %1 %2 %3").arg(row).arg(col).arg(styleText(cell.Style())).trimmed();
    }
    // The closing newline gives an empty last line when the text is split again, which FromText
    // skips.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
