#pragma once

#include <QList>
#include <QString>

// A warning or refusal of the recovery selections kept as what it says (its text numbers and the
// figures they take), not as words: written in the interface language whenever it is shown, so
// that a form shows it anew after a change of language with the same figures.
class RecoveryMessage
{
public:
    RecoveryMessage() = default;
    // the message of one line (AddLine)
    explicit RecoveryMessage(int textNumber, const QList<double>& figures = {}) { AddLine(textNumber, figures); }

    // a line of the text number, each %n taking the figure as typed in the interface marks
    void AddLine(int textNumber, const QList<double>& figures = {});
    void Clear() { m_lines.clear(); }
    bool IsEmpty() const { return m_lines.isEmpty(); }
    // the lines in the interface language, one under the other; empty without a line
    QString Text() const;

private:
    struct Line
    {
        int textNumber;
        QList<double> figures;
    };
    QList<Line> m_lines;
};
