#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

namespace mirabo {

/// One line of the index: "01. NAME^offset^counter[^note]".
struct IndexEntry
{
    explicit IndexEntry(const QString& line);

    QString Title; ///< With its number.
    std::optional<int> Counter;
    QString Note;
};

/// The index of the mounted tape: its lines as the card sent them, and which program lies at each position.
class TapeIndex
{
public:
    const QList<IndexEntry>& Entries() const { return m_TapeIndexLines; }
    void AddLine(const QString& line) { m_TapeIndexLines.emplaceBack(line); }
    void ClearLines() { m_TapeIndexLines.clear(); }

    /// Sets the number of positions, and forgets the names until BuildTapeIndex.
    void Resize(int size);
    void BuildTapeIndex();

    /// The program that started last at or before the position; nothing for a position outside the tape.
    std::optional<QString> NameAt(int position) const;

private:
    QList<IndexEntry> m_TapeIndexLines;
    /// Only the positions where a program starts, so that the card's word on the size reserves no memory.
    QMap<int, QString> m_TapeIndexNames;
    int m_Size = 0;
};

/// What stands where there is nothing to show yet.
constexpr const char* NoValue = "----";

} // namespace mirabo
