#pragma once

#include <QString>

// The sample databases as SQLite files, made once a test program from every script of data/sql
// (which took a test that needs them seconds) and copied for each test.

// Puts a copy of the sample database `name` into `folder` unless its file is there already;
// false when the database could not be made or copied.
bool CopySampleDatabase(const QString& name, const QString& folder);
