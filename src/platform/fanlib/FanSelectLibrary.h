#pragma once

#include <QMutex>
#include <QString>

#include <functional>

// The JSON library of plug fans: one entry point that takes a request text and answers a reply
// text. "search" rates every article of the catalogue at a duty and lists those that meet it,
// "select" gives the motor, electrical and sound values of block k of the last search, and
// "get_chart" writes an SVG chart of an article into the library's own folder and names it.
// Every reply is JSON; a failure is {"ERROR_JSON" : "<reason>"}, never an empty text.
//
// Calls are serialised. The library keeps the result list of its last search for the selects
// that follow it: a caller that searches and then selects holds a Session across the sequence,
// so that no other search (the start-up warm-up) falls between them. Requests carry an account
// and its password: they are ignored and never logged.
class FanSelectLibrary
{
public:
    static QString Call(const QString& request);
    // Call, or a stand-in with its signature
    using Entry = std::function<QString(const QString& request)>;

    class Session
    {
    public:
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;

    private:
        QMutexLocker<QMutex> m_lock;
    };

    // the folder the charts are written to, created on first use
    static QString chartFolder();
};
