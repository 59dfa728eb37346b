#include "console/foundation/CodePages.h"

#include <QStringConverter>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <numeric>

namespace mirabo {
namespace {

constexpr qsizetype MaxCardNameLength = 512;
constexpr char16_t FirstNonAscii = 0x80;

/// The characters of bytes 128 to 255; the lower half of every code page here is ASCII. Qt's converters are asked only
/// for this half, since its converter for code page 850 exchanges some control characters and uses one of them for
/// whatever it cannot encode.
QString LoadUpperHalf(const char* name)
{
    std::array<unsigned char, FirstNonAscii> bytes{};
    std::iota(bytes.begin(), bytes.end(), FirstNonAscii);
    QStringDecoder decoder(name);
    if (!decoder.isValid())
        qFatal("This build of Qt has no converter for %s", name);
    return decoder.decode(QByteArrayView(bytes));
}

const QString& UpperHalf(CodePage codePage)
{
    static const QString oem = LoadUpperHalf("IBM850");
    static const QString cyrillic = LoadUpperHalf("windows-1251");
    static const QString ansi = LoadUpperHalf("windows-1252");
    return codePage == CodePage::Oem ? oem : codePage == CodePage::Cyrillic ? cyrillic : ansi;
}

} // namespace

QString Composed(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QByteArray EncodeText(QStringView text, CodePage codePage)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() < FirstNonAscii) {
            bytes += character.toLatin1();
        } else if (!character.isLowSurrogate()) {
            const qsizetype index = UpperHalf(codePage).indexOf(character);
            bytes += index < 0 ? '?' : static_cast<char>(FirstNonAscii + index);
        }
    }
    return bytes;
}

QString DecodeText(QByteArrayView bytes, CodePage codePage)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (character.unicode() >= FirstNonAscii)
            character = UpperHalf(codePage).at(character.unicode() - FirstNonAscii);
    }
    return text;
}

QByteArray EncodeUtf16(QStringView text)
{
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

QString DecodeUtf16(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (!text.isEmpty())
        qFromLittleEndian<quint16>(bytes.data(), text.size(), text.data());
    return text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text;
}

QByteArray AnsiToOemString(const QString& text)
{
    return EncodeText(TrimAtNull(Composed(text).left(MaxCardNameLength)), CodePage::Oem);
}

QString OemToAnsiString(const QByteArray& bytes)
{
    return TrimAtNull(DecodeText(bytes.left(MaxCardNameLength), CodePage::Oem));
}

bool FitsOemCodePage(const QString& text)
{
    return std::ranges::all_of(Composed(text), [](QChar character) {
        return character.unicode() < FirstNonAscii || UpperHalf(CodePage::Oem).contains(character);
    });
}

QString TrimAtNull(const QString& text)
{
    const qsizetype end = text.indexOf(QChar::Null);
    return end < 0 ? text : text.left(end);
}

} // namespace mirabo
