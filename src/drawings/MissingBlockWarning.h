#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

// The blocks a drawing asked for that the block list (FILEDWG) lacks, told once the drawing is
// done: one notice that does not wait for the user, listing each block once, in the interface
// language. A redraw runs its steps inside a Pass; passes nest and the outermost one tells. A
// block missed outside any pass is told at once. A block drawing that cannot be read is told
// once, however many of its blocks and drawings ask for it, until the file changes (mended, or
// damaged anew): then it is read again.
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

    // True the first time the block drawing at path is met unreadable as it now is: the caller
    // tells it then, and passes its blocks over in silence afterwards.
    bool FirstUnreadable(const QString& path);
    // a block drawing that could not be read and has not changed since
    bool KnownUnreadable(const QString& path) const;

private:
    // the file as it was when it could not be read: its time and size
    struct FileStamp
    {
        QDateTime modified;
        qint64 size = -1;
        bool operator==(const FileStamp&) const = default;
    };
    static FileStamp StampOf(const QString& path);
    void Tell();

    QStringList m_blocks;
    QHash<QString, FileStamp> m_unreadableFiles;  // by absolute path
    int m_nOpenPasses = 0;
};
