/*
 * Enters the modal loop only after the opening steps succeed.
 */
#include "platform/uikit/Dialog.h"

namespace platform {

int Dialog::exec()
{
    if (!OnInitDialog()) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

} // namespace platform
