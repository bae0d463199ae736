#pragma once

#include <QString>

// The fan-selection library of the second fan maker: one entry point that takes a request and
// answers a reply, both JSON texts. Calls are serialised: the start-up warm-up on its worker
// thread and a user's selection may overlap, and the library keeps the result list of its last
// search for the selects that follow it.
//
// For now every well-formed request is answered without fans: a "search" with an empty list,
// any other command with an error object; a request that is no JSON object gets an error object.
// Requests carry the account's password: never log them.
class FanSelectLibrary
{
public:
    static QString Call(const QString& request);
};
