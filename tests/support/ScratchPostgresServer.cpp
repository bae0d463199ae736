#include "support/ScratchPostgresServer.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <unistd.h>

namespace {

// The port only names the socket file in the server's own folder.
constexpr int kPort = 5439;
constexpr int kToolTimeoutMs = 120000;

// The newest PostgreSQL installed the Debian way.
QString binariesFolder()
{
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList names = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(names.begin(), names.end(), numeric);
    return names.isEmpty() ? QString() : versions.filePath(names.last() + QStringLiteral("/bin"));
}

bool asRoot()
{
    return geteuid() == 0;
}

} // namespace

ScratchPostgresServer::ScratchPostgresServer() : m_binaries(binariesFolder())
{
    if (m_binaries.isEmpty() || !QFile::exists(m_binaries + QStringLiteral("/initdb"))) {
        m_problem = QStringLiteral("PostgreSQL's server programs are not installed (/usr/lib/postgresql)");
        return;
    }
    if (!m_folder.isValid()) {
        m_problem = QStringLiteral("No temporary folder for the scratch PostgreSQL server");
        return;
    }
    if (asRoot()
        && QProcess::execute(QStringLiteral("chown"), {QStringLiteral("postgres:postgres"), m_folder.path()}) != 0) {
        m_problem = QStringLiteral("Cannot give the scratch server's folder to the user postgres");
        return;
    }
    m_ready = runTool(QStringLiteral("initdb"),
                      {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-U"),
                       QStringLiteral("postgres"), QStringLiteral("--auth=trust"), QStringLiteral("--no-sync"),
                       QStringLiteral("--no-instructions"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                       QStringLiteral("--locale=C")})
        && start();
}

ScratchPostgresServer::~ScratchPostgresServer()
{
    if (m_ready)
        stop();
}

bool ScratchPostgresServer::start()
{
    const QString options = QStringLiteral("-c listen_addresses='' -k %1 -p %2 -c fsync=off -c full_page_writes=off")
                                .arg(m_folder.path())
                                .arg(kPort);
    return runTool(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-l"),
                    m_folder.filePath(QStringLiteral("server.log")), QStringLiteral("-w"), QStringLiteral("-t"),
                    QStringLiteral("60"), QStringLiteral("-o"), options, QStringLiteral("start")});
}

bool ScratchPostgresServer::stop()
{
    return runTool(QStringLiteral("pg_ctl"),
                   {QStringLiteral("-D"), m_folder.filePath(QStringLiteral("data")), QStringLiteral("-m"),
                    QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                    QStringLiteral("stop")});
}

DbConnectionSettings ScratchPostgresServer::settings() const
{
    DbConnectionSettings s;
    s.provider = QStringLiteral("PostgreSQL");
    s.host = m_folder.path();
    s.port = kPort;
    s.database = QStringLiteral("postgres");
    s.user = QStringLiteral("postgres");
    return s;
}

bool ScratchPostgresServer::runSql(const QString& database, const QString& sql)
{
    return runTool(QStringLiteral("psql"),
                   {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                    QStringLiteral("-h"), m_folder.path(), QStringLiteral("-p"), QString::number(kPort),
                    QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-d"), database,
                    QStringLiteral("-c"), sql});
}

bool ScratchPostgresServer::runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const QString program = m_binaries + u'/' + tool;
    if (asRoot())
        process.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                                             QStringLiteral("--"), program}
                                                     + arguments);
    else
        process.start(program, arguments);
    const bool finished = process.waitForFinished(kToolTimeoutMs);
    const QString said = QString::fromLocal8Bit(process.readAll());
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (!finished)
        process.kill();
    m_problem = QStringLiteral("%1 failed: %2").arg(tool, said.trimmed());
    return false;
}
