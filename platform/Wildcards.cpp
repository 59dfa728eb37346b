#include "platform/Wildcards.h"

#include <QRegularExpression>

namespace mirabo {
namespace {

/// What stands between the brackets of "[a-z]" or "[!0-9]".
QString CharacterClass(QString list)
{
    const bool negated = list.size() > 1 && list.startsWith(u'!');
    list = QRegularExpression::escape(list.mid(negated)).replace("\\-", "-");
    return list.isEmpty() ? list : (negated ? "[^" : "[") + list + ']';
}

} // namespace

QString WildcardExpression(const QString& pattern)
{
    QString expression;
    for (qsizetype next = 0; next < pattern.size(); ++next) {
        const QChar character = pattern[next];
        const qsizetype listEnd = character == u'[' ? pattern.indexOf(u']', next) : -1;
        if (listEnd >= 0) {
            expression += CharacterClass(pattern.mid(next + 1, listEnd - next - 1));
            next = listEnd;
        } else if (character == u'*') {
            expression += ".*";
        } else if (character == u'?') {
            expression += '.';
        } else if (character == u'#') {
            expression += "[0-9]";
        } else {
            // Escaped one by one, the halves of a pair would no longer make a character.
            expression += character.isSurrogate() ? character : QRegularExpression::escape(character);
        }
    }
    return expression;
}

} // namespace mirabo
