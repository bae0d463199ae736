#pragma once

#include <QJsonObject>
#include <QString>

// What ezdxf, an outside reader of DXF files, read from a file (tests/support/dxf_check.py says
// what the object holds); with png, also its picture of the file. Empty when Debian's python3 has
// no ezdxf (the caller skips its test); a file ezdxf cannot read adds a test failure.
QJsonObject ReadWithEzdxf(const QString& dxf, const QString& png = {});
