#include "platform/messageboxprompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The message boxes of a real run: each belongs to the program's window in front, modal to that
// window alone.
class TestMessageBoxPrompter final : public QObject
{
    Q_OBJECT

private slots:
    void boxesBelongToTheWindowInFront()
    {
        QWidget main;
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        MessageBoxPrompter prompter(&main);
        QCOMPARE(prompter.boxParent(), &main);

        // A dialog open over the main window (the editor, say): its boxes stand over it, not
        // over the main window behind it, and leave the rest of the program answering.
        QDialog dialog(&main);
        dialog.setWindowModality(Qt::WindowModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(prompter.boxParent(), &dialog);

        QWidget *parent = nullptr;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            parent = box->parentWidget();
            modality = box->windowModality();
            box->button(QMessageBox::No)->click();
        });
        QVERIFY(!prompter.confirm(Prompter::Icon::Question, QStringLiteral("Delete"),
                                  QStringLiteral("Do you want to delete this message?")));
        QCOMPARE(parent, &dialog);
        QCOMPARE(modality, Qt::WindowModal);

        // The colour dialog likewise.
        QTimer::singleShot(0, this, [&] {
            auto *colors = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
            if (!colors)
                return;
            parent = colors->parentWidget();
            modality = colors->windowModality();
            colors->reject();
        });
        parent = nullptr;
        QVERIFY(!prompter.chooseColor(0x0000ff));
        QCOMPARE(parent, &dialog);
        QCOMPARE(modality, Qt::WindowModal);
    }
};

QTEST_MAIN(TestMessageBoxPrompter)
#include "tst_messageboxprompter.moc"
