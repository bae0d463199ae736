/*
 * Checks the SVG pictures that other tests use to show modules and faces. A module with outline
 * objects, dimensions and a named block is built by hand and written as one view, then a face with
 * two profiles is written. The files are read back as text and searched for the labels that must
 * or must not be there.
 */
#include "production/infoPannelliSezione.h"
#include "support/CadSvgPicture.h"
#include "support/TestArtefacts.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A file that cannot be opened reads as empty text, so the checks for a label fail on it, while a
// check that a label is absent would pass.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The picture fixture itself: a dimension shows its measured length or its own text, a block
// its name, and objects of other views stay out.
TEST(CadSvgPicture, ModuleViewAndFace)
{
    infoPannelliSezione module;
    module.cadObjects.current.kind = 2;
    module.cadObjects.current.view = 1;
    module.cadObjects.current.x1 = 0.0;
    module.cadObjects.current.x2 = 1200.0;
    module.cadObjects.current.y1 = 0.0;
    module.cadObjects.current.y2 = 1000.0;
    module.cadObjects.AppendCurrent();
    // AppendCurrent leaves current filled, so the second object inherits the view and both x
    // values and only changes what differs.
    module.cadObjects.current.kind = 1;
    module.cadObjects.current.pen = 2.0;   // dashed
    module.cadObjects.current.y2 = 0.0;
    module.cadObjects.AppendCurrent();
    // Runs from 0 to 900 in y, hence the label 900; the next one runs to 333 but belongs to view
    // 4.
    module.cadObjects.AddDimensionObject(1300.0, 0.0, 900.0, 100.0, 1, 1, 4.0, QStringLiteral("quote"), 0);
    module.cadObjects.AddDimensionObject(1300.0, 0.0, 333.0, 100.0, 4, 1, 4.0, QStringLiteral("quote"), 0);
    infoDwg blade;
    blade.blockName = QStringLiteral("Aletta");
    blade.view = 1;
    blade.insertX = 300.0;
    blade.insertY = 400.0;
    blade.valueA = 500.0;
    blade.valueB = 106.9;
    blade.layer = QStringLiteral("SERRANDE");
    module.drawings.append(blade);

    const QString modulePath = TestArtefactPath(QStringLiteral("fixture-module-view1.svg"));
    ASSERT_TRUE(CadSvgPicture::WriteModuleView(module, 1, modulePath));
    const QString svg = ReadText(modulePath);
    EXPECT_TRUE(svg.contains(QStringLiteral(">900<"))) << "the measured length";
    EXPECT_TRUE(svg.contains(QStringLiteral(">Aletta<")));
    EXPECT_FALSE(svg.contains(QStringLiteral(">333<"))) << "a dimension of view 4";

    infoPareteSezione face(2);
    face.width = 2000.0;
    face.height = 1000.0;
    // One upright profile at x = 950 over the full height, and one lying at y = 500 over the full
    // width.
    face.AddOmega(950.0, 0.0, 1000.0, false, 0, -1, -1, false, false, 0, 0, 0.0, -1);
    face.AddOmega(0.0, 500.0, 2000.0, true, 0, -1, -1, false, true, 0, 0, 0.0, -1);
    const QString facePath = TestArtefactPath(QStringLiteral("fixture-face2.svg"));
    ASSERT_TRUE(CadSvgPicture::WriteFace(face, facePath));
    EXPECT_TRUE(ReadText(facePath).contains(QStringLiteral("face 2")));
}
