#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// Tests that run parts of themselves in other processes, as several users of one shared database
// do: the child side is a disabled test of the same test program, which takes its target from an
// environment variable.

// Opens the offers and templates databases of the test as the application's sessions, found by
// the engine's name and the folder (SQLite) or the database (PostgreSQL); false on a failure.
bool OpenChildDatabases(const QString& engine, const QString& location);

// A child process of this test program running one disabled test, with the target in its
// environment variable (its parts joined by "|").
std::unique_ptr<QProcess> StartChild(const char* variable, const QStringList& target, const char* test);

// Two children of one disabled test at once, both run to their end and passed.
void RunTwoChildren(const char* variable, const QStringList& target, const char* test);
