#pragma once

#include <QIcon>
#include <QList>

#include <variant>

namespace mirabo {

/// An image of a GridImageList, by its number (from 1; 0 is no image) or by its key.
using GridImage = std::variant<int, QString>;

/// The pictures that a grid's rows and cells show, all drawn at one size.
class GridImageList
{
public:
    explicit GridImageList(QSize imageSize = {16, 16});

    /// Returns the image's number.
    int Add(const QString& key, const QIcon& icon);

    bool IsEmpty() const { return m_Images.isEmpty(); }
    QSize ImageSize() const { return m_ImageSize; }

    /// How the grid stores an image: its number, negated when it was named by key; 0 for an unknown key.
    int Encode(const GridImage& image) const;
    GridImage Decode(int stored) const;
    /// A null icon when the list has no such image.
    QIcon Icon(int stored) const;

private:
    struct Entry
    {
        QString Key;
        QIcon Icon;
    };

    Entry Find(int stored) const;

    QSize m_ImageSize;
    QList<Entry> m_Images;
};

} // namespace mirabo
