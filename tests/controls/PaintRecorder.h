/*
 * An event filter that notes a label's text or a bar's value at each Paint event, in a list per
 * widget that shown() returns in paint order.
 */
#pragma once

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QStringList>

// What labels and progress bars showed each time they were painted: a label's text, a bar's value.
class PaintRecorder : public QObject
{
public:
    explicit PaintRecorder(const QList<QWidget*>& widgets)
    {
        for (QWidget* widget : widgets)
            widget->installEventFilter(this);
    }

    QStringList shown(const QWidget* widget) const { return m_shown.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter runs before the widget's own handler, and returning false lets the painting
        // go on.
        if (event->type() != QEvent::Paint)
            return false;
        if (auto* label = qobject_cast<QLabel*>(watched))
            m_shown[label].append(label->text());
        else if (auto* bar = qobject_cast<QProgressBar*>(watched))
            m_shown[bar].append(QString::number(bar->value()));
        return false;
    }

private:
    QHash<const QObject*, QStringList> m_shown;
};
