#include "textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace TextCodec {

namespace {

bool isContinuation(QByteArrayView bytes, qsizetype at)
{
    return at < bytes.size() && (quint8(bytes[at]) & 0xC0) == 0x80;
}

bool inRange(QByteArrayView bytes, qsizetype at, quint8 low, quint8 high)
{
    return at < bytes.size() && quint8(bytes[at]) >= low && quint8(bytes[at]) <= high;
}

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// Decodes lines of the legacy code page.
class LegacyDecoder final
{
public:
#ifdef Q_OS_WIN
    explicit LegacyDecoder(const char *) {}

    bool isValid() const
    {
        return true;
    }

    // The system's ANSI code page, as the program wrote its files on this system before.
    QString operator()(QByteArrayView line)
    {
        if (line.isEmpty())
            return QString();
        const int size = int(line.size());
        const int length = ::MultiByteToWideChar(CP_ACP, 0, line.data(), size, nullptr, 0);
        QString text(length, Qt::Uninitialized);
        ::MultiByteToWideChar(CP_ACP, 0, line.data(), size,
                              reinterpret_cast<wchar_t *>(text.data()), length);
        return text;
    }
#else
    explicit LegacyDecoder(const char *codePage)
        : m_decoder(codePage)
    {}

    bool isValid() const
    {
        return m_decoder.isValid();
    }

    QString operator()(QByteArrayView line)
    {
        return m_decoder.decode(line);
    }

private:
    QStringDecoder m_decoder;
#endif
};

} // namespace

qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at)
{
    const quint8 lead = quint8(bytes[at]);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return isContinuation(bytes, at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // E0 needs A0..BF next (no overlong forms), ED 80..9F (no surrogates).
        const quint8 low = lead == 0xE0 ? 0xA0 : 0x80;
        const quint8 high = lead == 0xED ? 0x9F : 0xBF;
        return inRange(bytes, at + 1, low, high) && isContinuation(bytes, at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 needs 90..BF next (no overlong forms), F4 80..8F (nothing past U+10FFFF).
        const quint8 low = lead == 0xF0 ? 0x90 : 0x80;
        const quint8 high = lead == 0xF4 ? 0x8F : 0xBF;
        return inRange(bytes, at + 1, low, high) && isContinuation(bytes, at + 2) &&
                       isContinuation(bytes, at + 3)
                   ? 4
                   : 0;
    }
    return 0;
}

bool isUtf8(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        // Runs of ASCII, the common case, are passed over a byte at a time without decoding.
        if (quint8(bytes[at]) < 0x80) {
            ++at;
            continue;
        }
        const qsizetype length = utf8SequenceLength(bytes, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

QString decode(const QByteArray &bytes, const char *legacyCodePage)
{
    QByteArrayView content(bytes);
    if (content.startsWith(ByteOrderMark))
        content = content.sliced(ByteOrderMark.size());
    if (isUtf8(content))
        return QString::fromUtf8(content);

    LegacyDecoder legacy(legacyCodePage);
    QString text;
    text.reserve(content.size());
    qsizetype start = 0;
    while (start < content.size()) {
        // A line and the CR and LF bytes that end it; both are the same byte in either encoding.
        qsizetype end = start;
        while (end < content.size() && content[end] != '\r' && content[end] != '\n')
            ++end;
        const QByteArrayView line = content.sliced(start, end - start);
        if (isUtf8(line) || !legacy.isValid())
            text += QString::fromUtf8(line);
        else
            text += legacy(line);
        qsizetype next = end;
        while (next < content.size() && (content[next] == '\r' || content[next] == '\n'))
            ++next;
        text += QString::fromLatin1(content.sliced(end, next - end));
        start = next;
    }
    return text;
}

QByteArray encode(const QString &text)
{
    return text.toUtf8();
}

} // namespace TextCodec
