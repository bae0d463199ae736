#pragma once

#include <QString>

// The sample databases, made once a test program from every script of data/sql (which took a test
// that needs them seconds on SQLite and about seven on PostgreSQL) and copied for each test: as
// SQLite files, or as a database on the PostgreSQL test server that tests take as their template.

// Puts a copy of the sample database `name` into `folder` unless its file is there already;
// false when the database could not be made or copied.
bool CopySampleDatabase(const QString& name, const QString& folder);

// The name of the database on the PostgreSQL test server that holds the six sample databases,
// dropped when the application object goes; empty, with `problem` set, when it cannot be made.
QString SamplePostgresTemplate(QString* problem);
