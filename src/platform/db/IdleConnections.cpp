#include "platform/db/IdleConnections.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <deque>

namespace IdleConnections {

namespace {

// one for each of the six databases
constexpr std::size_t kMostIdle = 6;

struct Idle
{
    QString key;
    QString name;
};

struct ThreadIdleConnections
{
    std::deque<Idle> connections; // the longest idle first
    ~ThreadIdleConnections()
    {
        for (const Idle& idle : connections)
            close(idle.name);
    }
};

ThreadIdleConnections& idleOfThisThread()
{
    thread_local ThreadIdleConnections idle;
    return idle;
}

void closeAllOfMainThread()
{
    closeAll();
}

} // namespace

void close(const QString& name)
{
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

QString take(const QString& key)
{
    std::deque<Idle>& idle = idleOfThisThread().connections;
    // the most recently used first
    for (std::size_t i = idle.size(); i-- > 0;) {
        if (idle[i].key != key)
            continue;
        const QString name = idle[i].name;
        idle.erase(idle.begin() + static_cast<std::ptrdiff_t>(i));
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // the server may have ended it (a restart, a dropped database)
        if (db.isOpen() && QSqlQuery(db).exec(QStringLiteral("SELECT 1")))
            return name;
        close(name);
    }
    return QString();
}

void keep(const QString& key, const QString& name)
{
    // the main thread's connections close while the database drivers are still there
    static bool closedWithTheApplication = false;
    const QCoreApplication* application = QCoreApplication::instance();
    if (!closedWithTheApplication && application && QThread::currentThread() == application->thread()) {
        qAddPostRoutine(closeAllOfMainThread);
        closedWithTheApplication = true;
    }
    std::deque<Idle>& idle = idleOfThisThread().connections;
    idle.push_back({key, name});
    while (idle.size() > kMostIdle) {
        close(idle.front().name);
        idle.pop_front();
    }
}

void closeAll()
{
    std::deque<Idle>& idle = idleOfThisThread().connections;
    for (const Idle& connection : idle)
        close(connection.name);
    idle.clear();
}

} // namespace IdleConnections
