#pragma once

#include <QString>
#include <functional>

class CZEFDoc;
class QWidget;

// The section form views by class name, so that windows can make a view of a class they name
// without knowing it (the tabbed views' pages, the section pane's views).
namespace SectionViewClasses {

using Factory = std::function<QWidget*(CZEFDoc* document)>;

// a later registration under the same name replaces the earlier one
void Register(const QString& className, Factory factory);
// a new view of the class for the document; null for a class nobody registered
QWidget* Create(const QString& className, CZEFDoc* document);
// whether a class is registered (an empty factory counts as none)
bool IsRegistered(const QString& className);

// registers a view class under its kClassName, made with the document alone
template <class View>
void RegisterClass()
{
    Register(QString::fromLatin1(View::kClassName), [](CZEFDoc* document) { return new View(document); });
}

} // namespace SectionViewClasses
