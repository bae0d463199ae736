#pragma once

#include "platform/grid/GridLongOperation.h"

// Shows the status text of a grid's long operation in the main window's status bar. The first
// grid window installs one for the run unless another indicator was installed before.
class GridStatusIndicator : public GridLongOperation::Indicator
{
public:
    static void InstallDefault();

    void ShowStatusText(const QString& text) override;
    bool IsCancelRequested() override { return false; }
};
