#include "controls/grid/GridImageList.h"

#include <algorithm>

namespace mirabo {

GridImageList::GridImageList(QSize imageSize)
    : m_ImageSize(imageSize)
{}

int GridImageList::Add(const QString& key, const QIcon& icon)
{
    m_Images.append({key, icon});
    return static_cast<int>(m_Images.size());
}

int GridImageList::Encode(const GridImage& image) const
{
    if (const int* number = std::get_if<int>(&image))
        return *number;
    const auto entry = std::ranges::find(m_Images, std::get<QString>(image), &Entry::Key);
    return entry == m_Images.end() ? 0 : -static_cast<int>(entry - m_Images.begin() + 1);
}

GridImage GridImageList::Decode(int stored) const
{
    return stored >= 0 ? GridImage(stored) : GridImage(Find(stored).Key);
}

QIcon GridImageList::Icon(int stored) const
{
    return Find(stored).Icon;
}

GridImageList::Entry GridImageList::Find(int stored) const
{
    return m_Images.value(qAbs(qsizetype{stored}) - 1);
}

} // namespace mirabo
