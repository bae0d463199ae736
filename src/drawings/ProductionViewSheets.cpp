/*
 * Builds every sheet in the constructor: each gets its own engine, then the shown drawing's
 * settings and layer visibility, then its view and title block. Afterwards the sheets are only
 * read.
 */
#include "drawings/ProductionViewSheets.h"

#include "drawings/ProductionDrawing.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadLayer.h"

namespace {

// the layers of the sheet shown or hidden as the shown drawing has them
void TakeLayerVisibility(const CadDrawing& shown, CadDrawing& sheet)
{
    for (int i = 0; i < shown.LayerCount(); ++i) {
        const CadLayer* layer = shown.LayerAt(i);
        // Layers pair by name, not index; one the sheet lacks is skipped.
        if (CadLayer* own = sheet.Layer(layer->Name()))
            own->SetVisible(layer->IsVisible());
    }
}

} // namespace

ProductionViewSheets::ProductionViewSheets(COffer& offer, const ProductionDrawing& shown)
    : m_textHeight(shown.m_dDimensionTextHeight)
{
    if (!shown.m_pDrawing || !shown.m_bAllViews)
        return;
    for (const ProductionDrawing::DrawnView& view : shown.SixViews()) {
        auto sheet = std::make_unique<ProductionDrawing>(offer, m_textHeight);
        // Sheets finished before a failure stay, so Count() can fall short of the views.
        if (!sheet->StartCadEngine())
            break;
        sheet->m_dDimensionTextHeight = shown.m_dDimensionTextHeight;
        sheet->m_bSimplified = shown.m_bSimplified;
        TakeLayerVisibility(*shown.m_pDrawing, *sheet->m_pDrawing);
        sheet->m_nCurrentViewType = view.viewType;
        sheet->DrawCurrentView();
        sheet->PlaceTitleBlock();
        m_sheets.push_back(std::move(sheet));
    }
}

// Defined here because unique_ptr needs the complete ProductionDrawing to delete it.
ProductionViewSheets::~ProductionViewSheets() = default;

const CadDrawing& ProductionViewSheets::Sheet(int index) const
{
    // A negative index becomes a huge size_t, so at() throws for it too.
    return *m_sheets.at(size_t(index))->m_pDrawing;
}
