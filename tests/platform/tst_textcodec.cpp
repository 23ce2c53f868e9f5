/*
 * Tests TextCodec's decoding of bytes that may be UTF-8 or the legacy windows-1256 code page, its
 * strict UTF-8 check and its encoder. Decoding chooses per line, so UTF-8 and legacy lines can sit
 * in one input, and a leading UTF-8 byte-order mark is dropped. Encoding writes UTF-8 with no
 * byte-order mark and must decode back to the same text.
 */
#include "platform/textcodec.h"

#include <QTest>

class TestTextCodec final : public QObject
{
    Q_OBJECT

private slots:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("ascii") << QByteArray("Work\r\n") << QStringLiteral("Work\r\n");
        QTest::newRow("utf-8") << QByteArray("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85")
                               << QString::fromUtf8("سلام");
        QTest::newRow("utf-8 byte-order mark dropped")
            << QByteArray("\xEF\xBB\xBFok") << QStringLiteral("ok");
        QTest::newRow("windows-1256")
            << QByteArray("\xD3\xE1\xC7\xE3") << QString::fromUtf8("سلام");
        QTest::newRow("windows-1256 mixed with ascii")
            << QByteArray("A \xD3\xE1\xC7\xE3\r\n") << QString::fromUtf8("A سلام\r\n");
        // Line by line: a UTF-8 line stays UTF-8 beside a line from the legacy code page.
        QTest::newRow("mixed lines")
            << QByteArray("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\r\n\xD3\xE1\xC7\xE3\r\nok\rend")
            << QString::fromUtf8("سلام\r\nسلام\r\nok\rend");
        // The byte-order mark only covers the start of the input: a later line that is not valid
        // UTF-8 is still decoded from the legacy code page.
        QTest::newRow("byte-order mark, then a legacy line")
            << QByteArray("\xEF\xBB\xBFok\r\n\xD3\r\n") << QString::fromUtf8("ok\r\nس\r\n");
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextCodec::decode(bytes), text);
    }

    void wellFormedUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("ascii") << QByteArray("plain") << true;
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
        // isUtf8 checks more than the byte shapes: overlong forms, encoded surrogates, code points
        // past U+10FFFF and a cut-off sequence must all be rejected.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << false;
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
        QTest::newRow("cut short") << QByteArray("\xD8") << false;
    }

    void wellFormedUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QCOMPARE(TextCodec::isUtf8(bytes), utf8);
    }

    void encodeWritesUtf8WithoutByteOrderMark()
    {
        const QString text = QString::fromUtf8("سلام A");
        // The encoded bytes equal plain toUtf8 output, so no byte-order mark is added.
        QCOMPARE(TextCodec::encode(text), text.toUtf8());
        QCOMPARE(TextCodec::decode(TextCodec::encode(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
