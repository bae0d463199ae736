#pragma once

#include <QString>
#include <QStringList>

// The files the program ships beside its databases (report layouts, document templates, block
// drawings, pictures), copied from the shipped folder into a working folder. A file the working
// folder lacks is copied; one that holds an earlier shipped version, which its user has not
// changed, takes the shipped one; one the user changed is kept and reported.
namespace ShippedFiles {

// the list of every version shipped, in the shipped folder: "sha256  relative path" lines
inline constexpr char kVersionsList[] = "shipped-versions.txt";

struct Outcome
{
    QStringList copied;    // relative paths the working folder lacked
    QStringList upgraded;  // earlier shipped versions replaced
    QStringList kept;      // changed by the user: left as they are
    QString error;         // the first file that could not be read or written, and why
};

// false for what the program holds itself or only its sources need: the database scripts, the
// paragraph sources, the notes and the versions list
bool IsShipped(const QString& relativePath);

// The shipped folder's files but its database scripts, paragraph sources and notes. False, with
// outcome->error, when a file could not be read or written; the others are installed still.
bool Install(const QString& shippedFolder, const QString& workingFolder, Outcome* outcome);

} // namespace ShippedFiles
