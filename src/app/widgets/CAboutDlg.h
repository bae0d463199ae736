#pragma once

#include <QDialog>

class QLabel;

// The About box: which release of the program runs, with the program file's date.
class CAboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // "<Settings\Version> - Internal Release: a.b.c.d Date <file date>" for a program file with a
    // version; "Not available" and the date for another file; "Not available" alone when the
    // file cannot be read. The date is printed as the C library prints a date and time ("%c").
    static QString ReleaseLine(const QString& programFile);

    QString releaseText() const;

private:
    QLabel* m_release;
};
