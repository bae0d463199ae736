#pragma once

#include <QString>

// What python-docx, an outside reader of .docx files, made of a document.
struct OutsideRead
{
    bool available = false;  // python3 with python-docx
    bool ok = false;
    QString output;          // what the script printed, or its errors
};

// Runs a python-docx script on a .docx file: the script finds it opened as `document`.
OutsideRead ReadWithPythonDocx(const QString& docx, const QString& script);
