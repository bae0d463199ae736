/*
 * Sends one fixed fan search to the library from a job and drops the reply. Run acts only when the
 * switch is 1, and the switch starts at 0, so it has to be set before the job runs. Run then reads
 * the account from the settings, opens a library session and passes the request text to the stored
 * entry point.
 */
#include "app/CMyThreadJob.h"

#include "air/UnitFactors.h"
#include "app/RegistrySettings.h"
#include "platform/fanlib/FanSelectLibrary.h"
#include "platform/settings/Profile.h"
#include "platform/values/NumberHelpers.h"

#include <QStringList>

// An empty function is replaced here, so Run can call the member without testing it.
CMyThreadJob::CMyThreadJob(Library library)
    : m_library(library ? std::move(library) : Library(&FanSelectLibrary::Call))
{
}

CMyThreadJob::~CMyThreadJob()
{
    // the run uses this object's members
    WaitForEnd();
}

QString CMyThreadJob::WarmUpRequest(const QString& userName, const QString& password)
{
    const auto number = [](double value, int decimals) { return QString::number(value, 'f', decimals); };
    // The array keeps the pairs in the order written, which a map would not; every value, numbers
    // included, is sent as quoted text.
    const std::pair<const char*, QString> pairs[] = {
        {"cmd", QStringLiteral("search")},
        {"cmd_param", QStringLiteral("0")},
        {"language", QStringLiteral("DE")},
        {"current_phase", number(3, 0)},
        {"voltage", number(400, 0)},
        {"nominal_frequency", number(50, 0)},
        {"username", JsonStringText(userName)},
        {"password", JsonStringText(password)},
        {"product_range", QStringLiteral("BR_01")},
        {"qv", number(250, 0)},
        {"psf", number(50, 0)},
        {"search_tolerance", QStringLiteral("10")},
        {"air_density", number(kStandardAirDensityKgM3, 1)},
        {"ambient_temperature", number(20, 0)},
        {"motor_safety_margin", number(10, 0)},
        // the library lists its EC fans under no motor technology
        {"motor_technology", QString()},
        {"product_design", QStringLiteral("ER")},
        {"installation_height_mm", QString::number(800)},
        {"installation_width_mm", QString::number(1000)},
    };
    QStringList texts;
    // Both texts go in with a single arg call, so a percent sign in a user name or password is not
    // taken for a placeholder.
    for (const auto& [key, value] : pairs)
        texts.append(QStringLiteral("\"%1\" : \"%2\"").arg(QLatin1String(key), value));
    return u'{' + texts.join(u',') + u'}';
}

int CMyThreadJob::Run()
{
    if (m_nSwitch != 1)
        return 0;
    const FanSelectAccount account = ReadFanSelectAccount(platform::profile());
    // a user's search and its selects never have the warm-up's search between them
    const FanSelectLibrary::Session session;
    m_library(WarmUpRequest(account.userName, account.password));
    return 0;
}
