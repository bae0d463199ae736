/*
 * Maps class names to factories in one table, which Register fills and Create looks up.
 */
#include "sections/base/widgets/SectionViewClasses.h"

#include <QHash>

namespace SectionViewClasses {

namespace {

QHash<QString, Factory>& Factories()
{
    // Made on first use, so a registration during static initialisation works whatever the order
    // of the files.
    static QHash<QString, Factory> factories;
    return factories;
}

} // namespace

void Register(const QString& className, Factory factory)
{
    Factories().insert(className, std::move(factory));
}

QWidget* Create(const QString& className, CZEFDoc* document)
{
    // The test comes first because calling an empty std::function would throw.
    return IsRegistered(className) ? Factories().value(className)(document) : nullptr;
}

bool IsRegistered(const QString& className)
{
    const auto it = Factories().constFind(className);
    return it != Factories().constEnd() && *it;
}

} // namespace SectionViewClasses
