#include "controls/grid/CellStyleTable.h"

#include "platform/NumberedError.h"

#include <algorithm>
#include <limits>

namespace mirabo {

CellStyleTable::Index CellStyleTable::Acquire(const CellStyle& style, int cells)
{
    auto entry = std::ranges::find(m_Entries, style, &Entry::Style);
    if (entry == m_Entries.end()) {
        entry = std::ranges::find(m_Entries, 0, &Entry::RefCount);
        if (entry == m_Entries.end()) {
            if (std::ssize(m_Entries) >= std::numeric_limits<Index>::max())
                throw NumberedError(ErrorNumber::Overflow, "RowGrid", "Overflow");
            entry = m_Entries.emplace(entry);
        }
        entry->Style = style;
    }
    entry->RefCount += cells;
    return static_cast<Index>(entry - m_Entries.begin());
}

} // namespace mirabo
