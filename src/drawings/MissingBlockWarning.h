#pragma once

#include <QString>
#include <QStringList>

// The blocks a drawing asked for that the block list (FILEDWG) lacks, told once the drawing is
// done: one notice that does not wait for the user, listing each block once, in the interface
// language. A redraw runs its steps inside a Pass; passes nest and the outermost one tells. A
// block missed outside any pass is told at once.
class MissingBlockWarning
{
public:
    class Pass
    {
    public:
        explicit Pass(MissingBlockWarning& warning) : m_warning(warning) { ++m_warning.m_nOpenPasses; }
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        MissingBlockWarning& m_warning;
    };

    // Notes a missing block; the same name (compared without regard to case) is listed once.
    void Add(const QString& blockName);

private:
    void Tell();

    QStringList m_blocks;
    int m_nOpenPasses = 0;
};
