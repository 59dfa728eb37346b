#pragma once

#include "controls/ColorValue.h"

#include <QString>

#include <vector>

namespace mirabo {

struct CellStyle
{
    ColorValue BackColor = 0;
    ColorValue ForeColor = 0;
    /// As GridImageList::Encode gives it.
    int Image = 0;
    QString FontName;

    bool operator==(const CellStyle&) const = default;
};

/// The looks that a grid's cells have, each kept once and counted, so that a cell carries only an index.
class CellStyleTable
{
public:
    using Index = qint16;

    /// The entry for that look, with so many more cells referring to it. A full table is error 6.
    Index Acquire(const CellStyle& style, int cells = 1);
    void Release(Index index) { --m_Entries[index].RefCount; }
    void Clear() { m_Entries.clear(); }

    const CellStyle& operator[](Index index) const { return m_Entries[index].Style; }
    int RefCount(Index index) const { return m_Entries[index].RefCount; }

private:
    struct Entry
    {
        CellStyle Style;
        int RefCount = 0;
    };

    std::vector<Entry> m_Entries;
};

} // namespace mirabo
