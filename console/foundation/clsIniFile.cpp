#include "console/foundation/clsIniFile.h"

#include "console/foundation/Prompts.h"
#include "console/foundation/modFile.h"

#include <QFileInfo>

namespace mirabo {
namespace {

constexpr const char* MessageTitle = " ";

Qt::CaseSensitivity CaseOf(clsIniFile::Comparison method)
{
    return method == clsIniFile::Comparison::Binary ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

/// Tabs are part of a name or a value.
QString TrimSpaces(QStringView text)
{
    while (text.startsWith(' '))
        text = text.sliced(1);
    while (text.endsWith(' '))
        text.chop(1);
    return text.toString();
}

/// A name that begins like a comment or a header is read as a name when it is indented, and so it is written that way.
QString WrittenName(const QString& name)
{
    return name.startsWith(';') || name.startsWith('[') ? ' ' + name : name;
}

} // namespace

template <typename Value>
clsIniFile::Dictionary<Value>::Dictionary(Comparison method)
    : Case(CaseOf(method))
{}

template <typename Value>
const Value* clsIniFile::Dictionary<Value>::Find(const QString& name) const
{
    for (qsizetype index = 0; index < Names.size(); ++index) {
        if (Names[index].compare(name, Case) == 0)
            return &Values[index];
    }
    return nullptr;
}

template <typename Value>
Value* clsIniFile::Dictionary<Value>::Find(const QString& name)
{
    const Value* found = std::as_const(*this).Find(name);
    return found ? &Values[found - Values.constData()] : nullptr;
}

template <typename Value>
Value& clsIniFile::Dictionary<Value>::Add(const QString& name, const Value& value)
{
    Names.append(name);
    return Values.emplaceBack(value);
}

template <typename Value>
bool clsIniFile::Dictionary<Value>::Remove(const QString& name)
{
    const Value* found = Find(name);
    if (!found)
        return false;
    const qsizetype index = found - Values.constData();
    Names.removeAt(index);
    Values.removeAt(index);
    return true;
}

clsIniFile::clsIniFile(Prompts& prompts)
    : m_Prompts(prompts)
    , m_Sections(m_CompareMethod)
{}

clsIniFile::~clsIniFile()
{
    Flush();
}

void clsIniFile::InitFile(const QString& file, int codePage)
{
    if (!m_FileName.isEmpty()) {
        if (file == m_FileName && codePage == m_CodePage)
            return;
        Flush();
        RemoveSectionsAll();
        m_Changed = false;
    }
    m_FileName = file;
    InitCodepage(codePage);
    LoadFile();
}

void clsIniFile::InitCodepage(int codePage)
{
    if (codePage == Utf16CodePage || codePage == CyrillicCodePage)
        m_CodePage = codePage;
    else
        m_Prompts.ShowMessageW({"Incorrect codepage!", MessageTitle});
}

void clsIniFile::LoadFile()
{
    // Null before the first header and under a repeated one, whose lines are dropped.
    Section* section = nullptr;
    for (const QString& line : modFile::ReadFileToArray(m_FileName, m_CodePage == Utf16CodePage)) {
        // Inside a section only a bracket in the very first column starts the next one.
        const QString trimmed = TrimSpaces(line);
        if ((section ? line : trimmed).startsWith('[')) {
            const QString name = trimmed.mid(1).chopped(trimmed.size() > 1 ? 1 : 0);
            section = m_Sections.Find(name) ? nullptr : &m_Sections.Add(name, Section(m_CompareMethod));
        } else if (section && line.contains('=') && !line.startsWith(';')) {
            const QString name = TrimSpaces(line.section('=', 0, 0));
            if (!section->Find(name))
                section->Add(name, TrimSpaces(line.section('=', 1)));
        }
    }
}

bool clsIniFile::Flush()
{
    if (!m_Changed)
        return false;

    const QString folder = QFileInfo(m_FileName).path();
    if (!modFile::FolderExists(folder) && !modFile::CreateFolderTree(folder)) {
        m_Prompts.ShowMessageW(
            {"Could not create folder '" + folder + "'. Please verify that write access is allowed to this location.",
             MessageTitle, MessageIcon::Critical});
        return false;
    }
    if (!modFile::CheckAccessWrite(m_FileName)) {
        m_Prompts.ShowMessageW({modFile::NotWritableText(m_FileName), MessageTitle});
        return false;
    }

    // A change that could not be written is tried again by the next Flush.
    if (!modFile::WriteDataToFile(m_FileName, Contents(), m_CodePage == Utf16CodePage, &m_Prompts))
        return false;
    m_Changed = false;
    return true;
}

QString clsIniFile::Contents() const
{
    QString text;
    for (qsizetype index = 0; index < m_Sections.Names.size(); ++index) {
        const Section& section = m_Sections.Values[index];
        text += '[' + m_Sections.Names[index] + "]\r\n";
        for (qsizetype parameter = 0; parameter < section.Names.size(); ++parameter)
            text += WrittenName(section.Names[parameter]) + '=' + section.Values[parameter] + "\r\n";
        text += "\r\n";
    }
    return text;
}

QString clsIniFile::ReadParam(const QString& section, const QString& parameter, const QVariant& defaultValue) const
{
    const Section* found = m_Sections.Find(section);
    const QString* value = found ? found->Find(parameter) : nullptr;
    return value ? *value : defaultValue.toString();
}

void clsIniFile::WriteParam(const QString& section, const QString& parameter, const QVariant& data)
{
    CreateSection(section);
    Section& parameters = *m_Sections.Find(section);
    QString* value = parameters.Find(parameter);
    if (value && *value == data.toString())
        return;

    if (value)
        *value = data.toString();
    else
        parameters.Add(parameter, data.toString());
    m_Changed = true;
}

QStringList clsIniFile::GetSections() const
{
    return m_Sections.Names;
}

QStringList clsIniFile::GetParamNames(const QString& section) const
{
    const Section* found = m_Sections.Find(section);
    return found ? found->Names : QStringList();
}

QStringList clsIniFile::GetParamValues(const QString& section) const
{
    const Section* found = m_Sections.Find(section);
    return found ? found->Values : QStringList();
}

bool clsIniFile::ExistSection(const QString& section) const
{
    return m_Sections.Find(section) != nullptr;
}

bool clsIniFile::ExistParam(const QString& section, const QString& parameter) const
{
    const Section* found = m_Sections.Find(section);
    return found && found->Find(parameter);
}

bool clsIniFile::ExistData(const QString& section, const QString& data) const
{
    return FindParamByData(section, data).has_value();
}

QString clsIniFile::GetParamNameByData(const QString& section, const QString& data) const
{
    return FindParamByData(section, data).value_or(QString());
}

std::optional<QString> clsIniFile::FindParamByData(const QString& section, const QString& data) const
{
    for (const QString& name : GetParamNames(section)) {
        if (ReadParam(section, name).compare(data, CaseOf(m_CompareMethod)) == 0)
            return name;
    }
    return std::nullopt;
}

bool clsIniFile::CreateSection(const QString& section)
{
    if (ExistSection(section))
        return false;
    m_Sections.Add(section, Section(m_CompareMethod));
    m_Changed = true;
    return true;
}

void clsIniFile::RemoveSectionsAll()
{
    m_Sections = Dictionary<Section>(m_CompareMethod);
}

bool clsIniFile::RemoveSection(const QString& section)
{
    const bool removed = m_Sections.Remove(section);
    m_Changed = m_Changed || removed;
    return removed;
}

bool clsIniFile::RemoveParam(const QString& section, const QString& parameter)
{
    Section* found = m_Sections.Find(section);
    const bool removed = found && found->Remove(parameter);
    m_Changed = m_Changed || removed;
    return removed;
}

} // namespace mirabo
