#include "platform/settings/Profile.h"

#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

QString findIgnoringCase(const QStringList& names, const QString& wanted)
{
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return wanted;
}

QString defaultProfileFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/KIRPOLANDA/ZEF.ini");
}

std::unique_ptr<Profile>& programProfile()
{
    static std::unique_ptr<Profile> instance;
    return instance;
}

} // namespace

Profile::Profile(const QString& iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

Profile::~Profile() = default;

QString Profile::fileName() const
{
    return m_settings->fileName();
}

// The key under which QSettings keeps the value: the spelling already in the file when there
// is one, else the spelling asked for.
QString Profile::storedKey(const QString& section, const QString& name) const
{
    const QString group = findIgnoringCase(m_settings->childGroups(), section);
    m_settings->beginGroup(group);
    const QString key = findIgnoringCase(m_settings->childKeys(), name);
    m_settings->endGroup();
    return group + QLatin1Char('/') + key;
}

int Profile::readInt(const QString& section, const QString& name, int defaultValue) const
{
    QMutexLocker lock(&m_mutex);
    const QVariant value = m_settings->value(storedKey(section, name));
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

QString Profile::readText(const QString& section, const QString& name,
                          const QString& defaultValue) const
{
    QMutexLocker lock(&m_mutex);
    const QVariant value = m_settings->value(storedKey(section, name));
    return value.isValid() ? value.toString() : defaultValue;
}

bool Profile::contains(const QString& section, const QString& name) const
{
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(storedKey(section, name));
}

void Profile::writeInt(const QString& section, const QString& name, int value)
{
    QMutexLocker lock(&m_mutex);
    write(storedKey(section, name), value, QString::number(value));
}

void Profile::writeText(const QString& section, const QString& name, const QString& value)
{
    QMutexLocker lock(&m_mutex);
    write(storedKey(section, name), value, value);
}

void Profile::write(const QString& key, const QVariant& value, const QString& text)
{
    // a value read from the file is a text (a list where it holds unquoted commas); one written
    // since, a text or a number
    const QVariant stored = m_settings->value(key);
    const bool same = (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::Int)
        && stored.toString() == text;
    // setting it even to the same value would write the whole file at the next event loop
    if (!same)
        m_settings->setValue(key, value);
}

void Profile::remove(const QString& section, const QString& name)
{
    QMutexLocker lock(&m_mutex);
    m_settings->remove(storedKey(section, name));
}

void Profile::sync()
{
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
}

Profile& profile()
{
    std::unique_ptr<Profile>& instance = programProfile();
    if (!instance)
        instance = std::make_unique<Profile>(defaultProfileFile());
    return *instance;
}

void useProfileFile(const QString& iniFile)
{
    programProfile() = std::make_unique<Profile>(iniFile);
}

} // namespace platform
