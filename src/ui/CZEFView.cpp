#include "ui/CZEFView.h"

#include "app/CZEFDoc.h"

CZEFView::CZEFView(CZEFDoc& document, QWidget* parent)
    : QWidget(parent)
    , m_document(document)
{
    // the drawing area of the unit
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    m_document.AddView(this);
}

CZEFView::~CZEFView()
{
    m_document.RemoveView(this);
}

void CZEFView::SetDrawingBand(int height, int top)
{
    m_state.bandHeight = height;
    m_state.bandTop = top;
    update();
}

void CZEFView::OnUpdate(DocumentView*, int, const UpdateHint*)
{
    update();
}

bool CZEFView::OnCmdMsg(int, platform::CommandState*)
{
    return false;
}
