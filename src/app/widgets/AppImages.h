#pragma once

#include "platform/uikit/ImageStrip.h"

// The program's strips of small images, built into it, each made once.
namespace AppImages {

// The 16-pixel images of status panes, trees and sheet tabs, by the indices the windows use.
const platform::ImageStrip& SmallImages();
// the main toolbar's button images, in the order of its buttons
const platform::ImageStrip& MainToolbarImages();
// the drawing toolbar's button images
const platform::ImageStrip& DrawingToolbarImages();
// the docking panes' window icons: 0 the section form and palette panes, 1 the unit data bar
const platform::ImageStrip& PaneImages();

// the start sheet's 32-pixel page images: 0 new offer, 1 new unit, 2 open offer
const platform::ImageStrip& StartPageImages();

} // namespace AppImages
