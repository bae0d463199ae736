#pragma once

#include <QList>
#include <QString>

// One damper size of a section wall: the size, how many dampers stand side by side, where each
// sits within the free span of its wall and the air flow through it. Sizes reach the sections as
// texts "N x B x A" (count, then the second size and the first size in mm; "x" or "X"; no count
// means 1).
struct infoSerranda
{
    double sizeA = 0;           // along the first axis of the wall (mm)
    double sizeB = 0;           // along the second axis (mm)
    qint32 count = 0;
    QString text;
    double airFlow = 0;         // m3/h, for the face velocity
    double userAirFlow = 0;     // m3/h typed in the damper dialog
    QList<double> offsetsA{0.0};
    QList<double> offsetsB{0.0};
    QList<double> spansA{0.0};
    QList<double> spansB{0.0};
    quint8 markA = 0;
    quint8 bladesFlag = 0;
    qint32 alignA = 4;          // 4 centred, 5 far end, 6 given offset, 7 by hand
    qint32 alignB = 1;          // 1 centred, 2 far end, 3 near end, 8 by hand
    double drawX = -1.0;        // rectangle last drawn in the front view, -1 until drawn
    double drawWidth = -1.0;
    double drawY1 = -1.0;
    double drawY2 = -1.0;
    double extraA = 0;
    double extraB = 0;
    quint8 extraFlag = 0;
    qint32 layoutCode = 1;
    double reserveValue = 0;
    quint8 standardFlag = 0;
    qint16 rowsValue = 1;
    double airVelocity = 0;     // m/s
    quint8 tailFlag = 0;
    qint16 stackCode = 0;
    qint32 tailCode = 1;
    quint8 addOn1 = 0;
    quint8 addOn2 = 0;
    quint8 addOn3 = 0;
    quint8 addOn4 = 0;
    quint8 tailMark = 0;
    quint8 openingOnly = 0;     // a plain opening, no damper drawn

    infoSerranda() = default;
    explicit infoSerranda(QString sizeText);
    // Copies carry neither the size text, nor the drawn rectangle, nor the opening-only flag.
    infoSerranda(const infoSerranda& other);
    infoSerranda& operator=(const infoSerranda& other);

    // Fills sizeA, sizeB, count, text and the two alignment codes from "N x B x A".
    void Parse(QString sizeText);

private:
    void CopyLayoutFrom(const infoSerranda& other);
};
