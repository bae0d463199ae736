#pragma once

#include "app/CThreadJob.h"

#include <QString>
#include <functional>

// The application's fan-library warm-up: started at start-up on a worker thread, it sends one
// fixed search request to the second fan library, so that the user's first fan selection finds
// the library ready, and throws the reply away.
class CMyThreadJob : public CThreadJob
{
public:
    using Library = std::function<QString(const QString& request)>;

    // the library entry point the request goes to (the fan library's by default)
    explicit CMyThreadJob(Library library = {});
    ~CMyThreadJob() override;

    // Sends the request when the switch is 1; always 0.
    int Run() override;

    // The warm-up search: a 250 m3/h, 50 Pa EC fan in an 800 x 1000 mm opening.
    static QString WarmUpRequest(const QString& userName, const QString& password);

    qint16 m_nSwitch = 0;

private:
    Library m_library;
};
