/*
 * Reads a damper's size text into a count and two sizes, and copies dampers through a hand-written
 * field list. Construction and assignment both use CopyLayoutFrom, so a new member is copied only
 * once it is added there. A field left out keeps its default in a new copy and its old value in an
 * assigned one.
 */
#include "app/infoSerranda.h"

#include "platform/values/NumberHelpers.h"

namespace {

// First lower case separator, or the first upper case one when there is none.
qsizetype FindSeparator(const QString& text, qsizetype from)
{
    const qsizetype lower = text.indexOf(u'x', from);
    return lower >= 0 ? lower : text.indexOf(u'X', from);
}

} // namespace

// The lists start empty here, in place of the single zero the member defaults give.
infoSerranda::infoSerranda(QString sizeText)
    : offsetsA(), offsetsB(), spansA(), spansB()
{
    Parse(std::move(sizeText));
}

infoSerranda::infoSerranda(const infoSerranda& other)
{
    CopyLayoutFrom(other);
}

infoSerranda& infoSerranda::operator=(const infoSerranda& other)
{
    if (this != &other)
        CopyLayoutFrom(other);
    return *this;
}

void infoSerranda::CopyLayoutFrom(const infoSerranda& o)
{
    sizeA = o.sizeA;
    sizeB = o.sizeB;
    count = o.count;
    airFlow = o.airFlow;
    userAirFlow = o.userAirFlow;
    offsetsA = o.offsetsA;
    offsetsB = o.offsetsB;
    spansA = o.spansA;
    spansB = o.spansB;
    markA = o.markA;
    bladesFlag = o.bladesFlag;
    alignA = o.alignA;
    alignB = o.alignB;
    extraA = o.extraA;
    extraB = o.extraB;
    extraFlag = o.extraFlag;
    layoutCode = o.layoutCode;
    reserveValue = o.reserveValue;
    standardFlag = o.standardFlag;
    rowsValue = o.rowsValue;
    airVelocity = o.airVelocity;
    tailFlag = o.tailFlag;
    stackCode = o.stackCode;
    tailCode = o.tailCode;
    addOn1 = o.addOn1;
    addOn2 = o.addOn2;
    addOn3 = o.addOn3;
    addOn4 = o.addOn4;
    tailMark = o.tailMark;
}

void infoSerranda::Parse(QString sizeText)
{
    sizeB = 0;
    sizeA = 0;
    const qsizetype p1 = FindSeparator(sizeText, 0);
    count = StringToInt(p1 < 0 ? QString() : sizeText.left(p1));
    const qsizetype p2 = p1 < 0 ? -1 : FindSeparator(sizeText, p1 + 1);
    QString sizePart;
    qsizetype separator = 0;
    // "2x600x1200" has separators at 1 and 5: count 2, size part "600x1200" with its separator at
    // 3, so sizeB is 600 and sizeA 1200. With one separator or none the count becomes 1 and the
    // whole text is the size part; a lone number goes to sizeA.
    if (p2 < 0) {
        count = 1;
        sizePart = sizeText;
        separator = p1;
    } else {
        sizePart = sizeText.mid(p1 + 1);
        separator = p2 - p1 - 1;
    }
    // The text names the height before the width: the last number is the first axis.
    sizeB = StringToInt(separator < 0 ? QString() : sizePart.left(separator));
    sizeA = StringToInt(sizePart.mid(separator + 1));
    text = sizePart;
    alignA = 7;
    alignB = 8;
}
