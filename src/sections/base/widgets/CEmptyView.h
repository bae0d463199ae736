#pragma once

#include "sections/base/widgets/CBaseView.h"

#include <QWidget>

// The view a docking pane shows before any section view is placed there: empty and disabled.
class CEmptyView : public QWidget, public CBaseView
{
    Q_OBJECT
public:
    static constexpr const char* kClassName = "CEmptyView";

    explicit CEmptyView(QWidget* parent = nullptr);

    // Places the view into parent; false when there is no parent to hold it.
    bool CreateView(QWidget* parent);
};
