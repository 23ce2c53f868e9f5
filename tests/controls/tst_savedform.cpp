/*
 * Tests the table-driven saving of a QObject's properties into a PropertyBag. writeSavedForm
 * stores only the properties whose value differs from the table default, under the table's key and
 * in table order, and it removes any key whose property is back at its default. readSavedForm
 * matches keys without regard to case and resets absent properties to their defaults. PropertyBag
 * keeps the spelling a key was first stored with.
 */
#include "controls/kit/propertybag.h"
#include "controls/kit/savedform.h"

#include <QTest>

namespace {

// A control with two stored properties, one of them kept under an odd key.
class Sample final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Size MEMBER m_size)
    Q_PROPERTY(QString Caption MEMBER m_caption)

public:
    int m_size = 0;
    QString m_caption;
};

// Each row gives the bag key, the Qt property name and the default; "pictureSize" shows that the
// key need not match the property name.
const SavedForm Form = {
    {QStringLiteral("pictureSize"), "Size", 16},
    {QStringLiteral("Caption"), "Caption", QStringLiteral("sample")},
};

} // namespace

class TestSavedForm final : public QObject
{
    Q_OBJECT

private slots:
    void writesWhatDiffersInTableOrderUnderItsKey()
    {
        Sample sample;
        sample.m_size = 24;
        sample.m_caption = QStringLiteral("Start");
        PropertyBag bag;
        writeSavedForm(sample, Form, bag);
        QCOMPARE(bag.names(),
                 QStringList({QStringLiteral("pictureSize"), QStringLiteral("Caption")}));
        // The bag lookup ignores case, so "PictureSize" finds the entry stored as "pictureSize".
        QCOMPARE(bag.read(QStringLiteral("PictureSize"), 0).toInt(), 24);

        // Back at a default, the value leaves the bag.
        sample.m_size = 16;
        writeSavedForm(sample, Form, bag);
        QCOMPARE(bag.names(), QStringList{QStringLiteral("Caption")});
    }

    void readsKeysWithoutCaseAndDefaultsForTheRest()
    {
        Sample sample;
        sample.m_caption = QStringLiteral("old");
        PropertyBag bag;
        bag.set(QStringLiteral("PICTURESIZE"), 32);
        readSavedForm(sample, Form, bag);
        QCOMPARE(sample.m_size, 32);
        QCOMPARE(sample.m_caption, QStringLiteral("sample"));
        // Values go through the declared properties only, so no dynamic property is created for
        // the bag key "PICTURESIZE".
        QVERIFY(sample.dynamicPropertyNames().isEmpty());
    }

    void bagKeepsTheFirstSpelling()
    {
        PropertyBag bag;
        bag.set(QStringLiteral("caption"), QStringLiteral("a"));
        // "b" differs from the empty default, so the value is replaced while the stored name keeps
        // the spelling "caption".
        bag.write(QStringLiteral("Caption"), QStringLiteral("b"), QString());
        QCOMPARE(bag.names(), QStringList{QStringLiteral("caption")});
        QCOMPARE(bag.read(QStringLiteral("CAPTION"), QString()).toString(), QStringLiteral("b"));
        QVERIFY(!bag.isEmpty());
    }
};

QTEST_MAIN(TestSavedForm)
#include "tst_savedform.moc"
