#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace platform {

// The application's style, keeping each standard icon once made. Qt's own styles make a
// standard icon anew on every request, reading its picture again; every docking pane, toolbar
// and menu bar asks for its buttons' icons several times while it is built.
class KeptIconStyle : public QProxyStyle
{
public:
    // Puts the kept icons under the application's style, once a process.
    static void Install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    explicit KeptIconStyle(const QString& baseStyle);

    mutable QHash<int, QIcon> m_icons;
};

} // namespace platform
