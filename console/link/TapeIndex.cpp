#include "console/link/TapeIndex.h"

#include "console/link/Records.h"

namespace mirabo {

IndexEntry::IndexEntry(const QString& line)
{
    enum Field { TitleField = 0, CounterField = 2, NoteField, FieldCount };

    const QStringList fields = line.split('^');
    Title = fields[TitleField];
    if (fields.size() > CounterField)
        Counter = NumericValue(fields[CounterField]);
    if (fields.size() == FieldCount)
        Note = fields[NoteField];
}

void TapeIndex::Resize(int size)
{
    m_Size = size;
    m_TapeIndexNames.clear();
}

void TapeIndex::BuildTapeIndex()
{
    m_TapeIndexNames = {{0, NoValue}};
    for (const IndexEntry& entry : std::as_const(m_TapeIndexLines)) {
        const QString name = entry.Title.section('.', 1, 1).trimmed();
        if (entry.Counter && *entry.Counter >= 0 && !name.isEmpty())
            m_TapeIndexNames.insert(*entry.Counter, name);
    }
}

std::optional<QString> TapeIndex::NameAt(int position) const
{
    if (position < 0 || position >= m_Size)
        return std::nullopt;
    return m_TapeIndexNames.isEmpty() ? QString() : *std::prev(m_TapeIndexNames.upperBound(position));
}

} // namespace mirabo
