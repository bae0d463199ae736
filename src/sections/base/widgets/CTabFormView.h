#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>

class CBaseSect;
class CBaseView;
class CZEFDoc;

// The base of the tabbed section views: each tab holds one page view, made by class name, with a
// tool tip per tab. The page views are told when their tab is about to be left and when it has
// become the active one.
class CTabFormView : public QTabWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxToolTipLength = 79;
    // the tab images of the section views, green their transparent colour
    static constexpr const char* kSectionTabImages = ":/images/section-tabs.svg";

    explicit CTabFormView(QWidget* parent = nullptr);

    // A tab at the end holding a new view of the class (SectionViewClasses) for the document;
    // initialUpdate runs the view's initial update. Null when the view cannot be made.
    QWidget* AddView(const QString& label, const QString& viewClass, CZEFDoc* document,
                     const QString& toolTip, bool initialUpdate);
    // A tab at the end holding a new page of the class under the label (an interface text), bound
    // to the section and its type code, its initial update not run. Null, after the error text is
    // shown, when the page cannot be made.
    CBaseView* AddSectionPage(int labelText, const char* viewClass, CZEFDoc* document, CBaseSect& section,
                              const QString& errorText = QStringLiteral("Unable to create tabview"));
    // -1 the active tab's view; null for an index without a tab
    QWidget* GetTabView(int index) const;
    // nothing for an index without a tab
    void RemoveTab(int index);
    void ActivateTab(int index);
    // Tab i shows image i of the strip of images imageWidth pixels wide; pixels of the
    // transparent colour are left out. Nothing when the strip cannot be read.
    void SetTabImages(const QString& stripPath, int imageWidth, const QColor& transparent);
    // The section views' images (kSectionTabImages) on their tabs.
    void SetSectionTabImages();
    // The tool tip of a tab added with its text; false leaves the tip to the tab bar.
    bool ToolTipForTab(int index, QString& text) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnCurrentChanged(int index);

    QStringList m_toolTips;
    QPointer<QWidget> m_activePage;
};
