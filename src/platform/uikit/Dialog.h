#pragma once

#include <QDialog>

namespace platform {

// A modal dialog whose opening steps run before it shows: when they fail, the dialog ends as
// cancelled without showing (the steps have told the user why).
class Dialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Runs OnInitDialog, then the dialog; Rejected at once when OnInitDialog fails.
    int exec() override;
    // The opening steps; true lets the dialog show.
    virtual bool OnInitDialog() = 0;
};

} // namespace platform
