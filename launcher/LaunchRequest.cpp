#include "launcher/LaunchRequest.h"

#include "console/foundation/CodePages.h"
#include "platform/NumberedError.h"

#include <QDir>

namespace mirabo {
namespace {

constexpr char QuoteRefusal[] = "MIRABO Console cannot receive a double quote, so nothing was sent. Rename the file or "
                                "leave out the argument: ";

/// "GAMES.T64:ROCKFALL" names an entry inside the file GAMES.T64.
bool NamesFile(const QString& argument)
{
    constexpr QStringView EntryMark = u".T64:";
    const qsizetype mark = argument.indexOf(EntryMark, 0, Qt::CaseInsensitive);
    return QFileInfo(argument).isFile() ||
           (mark >= 0 && QFileInfo(argument.first(mark + EntryMark.size() - 1)).isFile());
}

} // namespace

QByteArray BuildLaunchRequest(const QStringList& arguments)
{
    QStringList words;
    for (const QString& argument : arguments) {
        // The path of the current folder can hold a quote as well.
        const QString word = NamesFile(argument) ? QDir::current().filePath(argument) : argument;
        if (word.contains('"'))
            throw NumberedError(ErrorNumber::InvalidArgument, "Hopper", QuoteRefusal + word);
        words << (word.contains(' ') ? '"' + word + '"' : word);
    }
    return EncodeUtf16(words.join(' '));
}

} // namespace mirabo
