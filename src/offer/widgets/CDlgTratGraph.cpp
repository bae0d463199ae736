#include "offer/widgets/CDlgTratGraph.h"

#include "offer/COffer.h"
#include "charts/widgets/MollierChartWidget.h"

#include <QVBoxLayout>

CDlgTratGraph::CDlgTratGraph(COffer& offer, QWidget* parent)
    : QWidget(parent)
    , m_offer(offer)
    , m_chart(new MollierChartWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    m_chart->setMinimumSize(400, 300);
    layout->addWidget(m_chart);
}

void CDlgTratGraph::OnInitDialog()
{
    m_chart->Chart().listaPunti = &m_offer.m_arrTreatmentSteps;
}

void CDlgTratGraph::OnSetActive()
{
    m_offer.BuildTreatmentPoints();
    m_chart->update();
}
