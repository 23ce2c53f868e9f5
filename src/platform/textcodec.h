#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one place where text meets bytes. Files are written as UTF-8 without a byte-order mark. Text
// is read line by line: a line that is valid UTF-8 is read as UTF-8, any other line was written on
// Windows in its ANSI code page and is decoded from that code page (Windows-1256 for Persian,
// unless another is named). A file may mix the two, as one carried over from Windows and then
// added to here does.
namespace TextCodec {

inline constexpr const char *LegacyCodePage = "windows-1256";

// `legacyCodePage` names the code page away from Windows; on Windows it is the system's.
QString decode(const QByteArray &bytes, const char *legacyCodePage = LegacyCodePage);
QByteArray encode(const QString &text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF).
bool isUtf8(QByteArrayView bytes);
// The length of the well-formed UTF-8 sequence that starts at `at`, or 0 when none does.
qsizetype utf8SequenceLength(QByteArrayView bytes, qsizetype at);

} // namespace TextCodec
