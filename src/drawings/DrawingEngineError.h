#pragma once

#include <QString>
#include <stdexcept>

// A drawing operation the engine refused (a layer the drawing lacks, a variable a dimension does
// not know). It ends the drawing operation under way; the drawing's command and event entry
// points catch it and show its text.
class DrawingEngineError : public std::runtime_error
{
public:
    explicit DrawingEngineError(const QString& text) : std::runtime_error(text.toStdString()) {}
};
