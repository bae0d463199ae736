#pragma once

#include "support/TestWorkingFolder.h"

#include <QList>
#include <QString>
#include <utility>

// Texts that a test writes over the sample texts of a language, so that the expected strings show
// where each part comes from; both global languages read their tables again.
bool ReplaceTexts(const TestWorkingFolder& folder, const QString& language,
                  const QList<std::pair<int, QString>>& texts);
