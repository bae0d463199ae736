#pragma once

#include <QMutex>
#include <QString>
#include <memory>

class QSettings;

namespace platform {

// The program's settings ("profile values"): integers and texts under a section and a value
// name, kept in an INI file. Section and value names are matched without regard to case
// ("OPTIONS" and "Options" name one section); a value written to an existing name keeps that
// name's spelling. Reads never fail: a missing or unreadable value gives the default. Writes
// that fail are ignored, as the registry's were.
class Profile
{
public:
    explicit Profile(const QString& iniFile);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    QString fileName() const;

    // the stored number, or the default when the value is missing or not a whole number
    int readInt(const QString& section, const QString& name, int defaultValue) const;
    QString readText(const QString& section, const QString& name,
                     const QString& defaultValue = QString()) const;
    bool contains(const QString& section, const QString& name) const;

    // A value the profile already holds is not written again: the file is written only when a
    // value changed (start-up writes its version values on every run).
    void writeInt(const QString& section, const QString& name, int value);
    void writeText(const QString& section, const QString& name, const QString& value);
    void remove(const QString& section, const QString& name);

    // writes pending changes to the file
    void sync();

private:
    QString storedKey(const QString& section, const QString& name) const;
    // sets the value under the key unless it holds that text already
    void write(const QString& key, const QVariant& value, const QString& text);

    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};

// The program's own profile: organisation "KIRPOLANDA", application "ZEF", in the user's
// configuration folder (~/.config/KIRPOLANDA/ZEF.ini), unless useProfileFile() chose another file.
Profile& profile();
// Points profile() at another INI file (tests, a portable installation).
void useProfileFile(const QString& iniFile);

} // namespace platform
