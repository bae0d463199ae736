/*
 * Builds the casing tree in one pass from the unit casing of the offer. FillPanelTree clears the
 * tree, lists the panels with the places that use them, then lists the modules and finds the
 * panels of a face by comparing a text key. The captions made for the panel list are kept and used
 * again under the modules, so a panel reads the same in both halves.
 */
#include "ui/CFoldersTree.h"

#include "app/InterfaceText.h"
#include "platform/values/NumberHelpers.h"
#include "app/widgets/AppImages.h"
#include "offer/COffer.h"
#include "production/CasingModel.h"
#include "ui/ModuleCaptions.h"

#include <array>

namespace {

constexpr int kPanelsCaption = 110110;
constexpr int kModuleCaption = 31040;

// the small images of the tree
constexpr int kRootImage = 0;
constexpr int kFilledRootImage = 1;
constexpr int kPanelImage = 5;
constexpr int kPanelKind1Image = 19;
constexpr int kPanelKind2Image = 20;

// the faces of a module in face order 1 to 6
constexpr std::array<const char*, 6> kFaceCodes{"VP", "HS", "OP", "TS", "YP", "AP"};

int PanelImage(qint16 kind)
{
    return kind == 1 ? kPanelKind1Image : kind == 2 ? kPanelKind2Image : kPanelImage;
}

QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, int image = -1)
{
    auto* item = new QTreeWidgetItem(parent, {text});
    // The default of -1 leaves the item without an icon.
    if (image >= 0)
        item->setIcon(0, AppImages::SmallImages().icon(image));
    return item;
}

} // namespace

CFoldersTree::CFoldersTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("PanelTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setDragDropMode(NoDragDrop);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

QString CFoldersTree::PanelCaption(const PannelliDim& panel, int panelThicknessCode)
{
    // With a code of 50, a panel 50 thick gets no thickness text, and one 25 thick gets " x " and
    // its thickness before the "mm".
    const QString thickness =
        panel.thickness != panelThicknessCode ? QStringLiteral(" x ") + FormatNumber(panel.thickness, 1) : QString();
    return QStringLiteral("N°%1 %2 x %3%4 mm %5")
        .arg(QString::number(panel.quantity), FormatNumber(panel.clearWidth, 2), FormatNumber(panel.clearHeight, 2),
             thickness, panel.standardSize != 0 ? QString() : QStringLiteral("*"));
}

void CFoldersTree::FillPanelTree(const COffer* offer)
{
    clear();
    if (!offer)
        return;
    auto* panelRoot = new QTreeWidgetItem(this, {InterfaceText(kPanelsCaption)});
    panelRoot->setIcon(0, AppImages::SmallImages().icon(kRootImage));
    panelRoot->setData(0, kItemDataRole, kRootData);
    const QList<PannelliDim>& panels = offer->UnitCasing().m_arrPanels;
    QStringList captions;
    for (qsizetype i = 0; i < panels.size(); ++i) {
        const PannelliDim& panel = panels[i];
        captions.append(PanelCaption(panel, offer->Unit().m_nPanelThicknessCode));
        QTreeWidgetItem* item = AddItem(panelRoot, captions.last(), PanelImage(panel.kind));
        item->setData(0, kItemDataRole, int(i));
        for (const panelFace& face : panel.faces)
            AddItem(item, QStringLiteral("%1 N°%2").arg(face.name, QString::number(face.count)));
    }
    panelRoot->setExpanded(panelRoot->childCount() > 0);

    // Without modules the tree ends after the panel root, so no empty module root appears.
    const QList<infoPannelliSezione>& modules = offer->UnitCasing().m_arrModulePanels;
    if (modules.isEmpty())
        return;
    auto* moduleRoot = new QTreeWidgetItem(this, {InterfaceText(kModuleCaption)});
    moduleRoot->setIcon(0, AppImages::SmallImages().icon(kFilledRootImage));
    moduleRoot->setData(0, kItemDataRole, kRootData);
    for (qsizetype n = 1; n <= modules.size(); ++n) {
        const infoPannelliSezione& module = modules[n - 1];
        QTreeWidgetItem* item =
            AddItem(moduleRoot, ModuleCaptions::Heading(*offer, int(n)) + u' ' + ModuleCaptions::SizeText(*offer, module));
        // A module carries the panel count, one past the last panel index: with 7 panels the panel
        // items carry 0 to 6 and the modules 7.
        item->setData(0, kItemDataRole, int(panels.size()));
        for (int face = 0; face < int(kFaceCodes.size()); ++face) {
            if (!module.faceTakesPanels[face])
                continue;
            const QString faceCode = QString::fromLatin1(kFaceCodes[face]);
            // Module 2 and the first face code give "2VP". The comparison below is exact, so a
            // panel's face name has to be written in this form, with the module number counted
            // from 1.
            const QString key = QString::number(n) + faceCode;
            for (qsizetype i = 0; i < panels.size(); ++i) {
                for (const panelFace& use : panels[i].faces) {
                    if (use.name == key)
                        AddItem(item, QStringLiteral("%1 N°%2 %3").arg(faceCode, QString::number(use.count), captions[i]));
                }
            }
        }
    }
}
