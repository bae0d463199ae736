#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// The blocks a drawing asked for that the block list (FILEDWG) lacks, told once the drawing is
// done: one notice that does not wait for the user, listing each block once, in the interface
// language. A redraw runs its steps inside a Pass; passes nest and the outermost one tells. A
// block missed outside any pass is told at once. A block drawing that cannot be read is told once
// a pass, however many of its blocks the drawing asks for.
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

    // True the first time this pass meets the unreadable block drawing at path (always outside a
    // pass): the caller tells it then, and passes its blocks over in silence afterwards.
    bool FirstUnreadable(const QString& path);
    // a block drawing this pass could not read
    bool KnownUnreadable(const QString& path) const { return m_unreadableFiles.contains(path); }

private:
    void Tell();

    QStringList m_blocks;
    QSet<QString> m_unreadableFiles;  // until the outermost pass ends, so that a mended file is read again
    int m_nOpenPasses = 0;
};
