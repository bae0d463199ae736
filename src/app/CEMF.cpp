#include "app/CEMF.h"

bool CEMF::Load(const QString& path)
{
    // An empty path is checked first: before the first load the held path is empty too, and
    // an empty name must not report a picture.
    if (path.isEmpty()) {
        m_loaded = false;
        return false;
    }
    if (path == m_currentFile) {
        m_loaded = true;
        return true;
    }
    m_loaded = m_picture.Load(path);
    if (m_loaded)
        m_currentFile = path;
    return m_loaded;
}

void CEMF::Draw(QPainter& painter, const QRect& dest, int sourceX, int sourceY) const
{
    m_picture.Render(painter, dest, sourceX, sourceY);
}

int CEMF::GetWidth(const QPaintDevice* device) const
{
    return m_picture.GetImageSize(device).width();
}

int CEMF::GetHeight(const QPaintDevice* device) const
{
    return m_picture.GetImageSize(device).height();
}

double CEMF::GetAspectRatio() const
{
    const QSize size = m_picture.GetImageSize();
    if (size.width() == 0)
        return 1.0;
    return double(size.height()) / size.width();
}
