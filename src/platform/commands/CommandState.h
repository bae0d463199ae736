#pragma once

namespace platform {

// What an update handler of a command says about it before a menu, a toolbar or a key shows or
// runs it: enabled or not, checked or not. Handlers change only what they decide.
struct CommandState
{
    bool enabled = true;
    bool checked = false;

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) { checked = on; }
};

} // namespace platform
