#pragma once

#include <QList>
#include <QVariant>

#include <optional>

namespace mirabo {

class Prompts;

/// One settings file of sections and "name=value" lines, kept in memory in the file's order.
/// Nothing is thrown: a failure gives a neutral result, and one that the user can mend is shown.
class clsIniFile
{
public:
    static constexpr int Utf16CodePage = 1200;
    static constexpr int CyrillicCodePage = 1251;

    enum class Comparison { Binary = 0, Text = 1 };

    explicit clsIniFile(Prompts& prompts);
    /// Flushes.
    ~clsIniFile();
    Q_DISABLE_COPY_MOVE(clsIniFile)

    /// Reads the file, unless it is the one that is open. Another file that was open is flushed first.
    void InitFile(const QString& file, int codePage);

    /// A list of names keeps the comparison that was in force when it was created.
    Comparison CompareMethod() const { return m_CompareMethod; }
    void SetCompareMethod(Comparison method) { m_CompareMethod = method; }

    /// Rewrites the file if something changed. False when nothing had, or when writing failed.
    bool Flush();

    QString ReadParam(const QString& section, const QString& parameter, const QVariant& defaultValue = {}) const;
    void WriteParam(const QString& section, const QString& parameter, const QVariant& data);

    QStringList GetSections() const;
    QStringList GetParamNames(const QString& section) const;
    QStringList GetParamValues(const QString& section) const;

    bool ExistSection(const QString& section) const;
    bool ExistParam(const QString& section, const QString& parameter) const;
    bool ExistData(const QString& section, const QString& data) const;
    QString GetParamNameByData(const QString& section, const QString& data) const;

    bool CreateSection(const QString& section);
    /// Does not count as a change, so on its own it never empties the file.
    void RemoveSectionsAll();
    bool RemoveSection(const QString& section);
    bool RemoveParam(const QString& section, const QString& parameter);

    QString FileName() const { return m_FileName; }
    qsizetype CountSections() const { return m_Sections.Names.size(); }
    qsizetype CountParams(const QString& section) const { return GetParamNames(section).size(); }

private:
    /// Values by name, in the order in which they were added.
    template <typename Value>
    struct Dictionary
    {
        explicit Dictionary(Comparison method);

        const Value* Find(const QString& name) const;
        Value* Find(const QString& name);
        Value& Add(const QString& name, const Value& value);
        bool Remove(const QString& name);

        Qt::CaseSensitivity Case;
        QStringList Names;
        QList<Value> Values;
    };
    using Section = Dictionary<QString>;

    void InitCodepage(int codePage);
    void LoadFile();
    std::optional<QString> FindParamByData(const QString& section, const QString& data) const;
    QString Contents() const;

    Prompts& m_Prompts;
    Comparison m_CompareMethod = Comparison::Text;
    Dictionary<Section> m_Sections;
    QString m_FileName;
    int m_CodePage = CyrillicCodePage;
    bool m_Changed = false;
};

} // namespace mirabo
